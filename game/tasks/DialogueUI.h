#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/tables/Dialogue_TableItem.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Game::UI {

// The window "DialogueUI": one story dialogue group shown row by row, each line typed out at
// `charsPerSecond` with longer pauses after sentence ends and colour-tagged runs shown at once.
class DialogueUI : public UIObject {
public:
    using EndHandler = std::function<void(int rowId)>;

    engine::Ref<engine::ui::Text> tipTxt;
    engine::Ref<engine::ui::Image> person1Img;
    engine::Ref<engine::ui::Image> person2Img;
    engine::Ref<engine::GameObject> nextIcon;

    int groupId = 0;
    std::vector<Dialogue_TableItem*> rows;
    std::size_t nextRowIndex = 0;
    const Dialogue_TableItem* currentRow = nullptr;
    EndHandler endHandler;
    int charsPerSecond = 40;
    std::string fullText;
    // Bytes of the full text already shown; always at a character boundary.
    std::size_t shownLength = 0;
    float nextCharTime = 0.0f;
    float elapsed = 0.0f;
    bool typingDone = false;

    void OnCreate(const std::any& param) override;
    void OnUpdate() override;
    // Completes the typed line, or shows the next row, or closes the window at the end.
    void OnClick();
    void SetAciton(EndHandler handler) { endHandler = std::move(handler); }

    // How many bytes the typewriter shows next from `at`: a whole colour-tagged run through its
    // "</color>", else one character; at least 1, never inside a character.
    static std::size_t TypingStep(const std::string& text, std::size_t at);
    // The wait after showing the character at `at`: 1 / speed, four times that after a sentence end.
    static float TypingDelay(const std::string& text, std::size_t at, int charsPerSecond);
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void ShowRow(const Dialogue_TableItem& row);
    void TypeStep();
};

} // namespace Game::UI
