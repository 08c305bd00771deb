#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <string>
#include <string_view>

namespace Game::UI {

// The name window "PlayerNameUI": a field that refuses emoji and blank characters while it opens,
// keeps the name within a weight of 16 (CJK characters count 2) and stores it on OK unless it is
// longer than 16 UTF-16 units or holds a listed word.
class PlayerNameUI : public UIObject {
public:
    static constexpr int kMaxWeight = 16;
    static constexpr std::size_t kMaxUnits = 16;
    static constexpr float kFilterSeconds = 0.5f;

    engine::Ref<engine::ui::InputField> nameField;
    engine::Ref<engine::ui::Text> errorText;
    std::string lastName;

    void OnCreate(const std::any& param) override;
    // Keeps the cleaned text when it weighs 16 or less, else puts the last accepted name back.
    void OnInputValueChanged(const std::string& text);
    void OnIputValueEnd(const std::string& text) { OnInputValueChanged(text); }
    // Stores the name and closes, or shows why not.
    void OnOkBtnClick();

    // Weight of a name: 2 per UTF-16 unit from U+4E00 to U+9FA5, 1 per other unit.
    static int NameWeight(std::string_view text);
    // The per-character filter: 0 (refused) for emoji and white space.
    static char32_t FilterChar(const std::string& text, int index, char32_t added);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Routine RemoveFilterLater();
};

} // namespace Game::UI
