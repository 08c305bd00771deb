/*
 * Declares a message window whose OK button runs an optional callback and then closes it.
 */
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// One-button hint dialog; the parameter is its message.
class GameHintOneBtnUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    // Assigned by the opener; left empty, the button just closes the window.
    std::function<void()> OnClick;
    engine::Ref<engine::ui::Button> okBtn;

    void OnCreate(const std::any& param) override;
    void OnOKBtnClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
