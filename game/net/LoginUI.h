#pragma once

#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// A small development login window: enter, or clear the local save and start again.
class LoginUI : public UIObject {
public:
    void OnEnterBtnClick() { Close(); }
    void OnClearBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> enterBtn;
    engine::Ref<engine::ui::Button> clearBtn;
};

} // namespace Game::UI
