/*
 * Declares a message window whose opener may assign one action per button; either button also
 * closes the window.
 */
#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Two-button hint dialog; the parameter is its message.
class GameHintUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    // May stay empty, in which case OK only closes the window; the same holds for OnCancelClick.
    std::function<void()> OnClick;
    std::function<void()> OnCancelClick;
    engine::Ref<engine::ui::Button> okBtn;
    engine::Ref<engine::ui::Button> cancelBtn;

    void OnCreate(const std::any& param) override;
    void OnOKBtnClick();
    void OnCancelBtnClick();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
