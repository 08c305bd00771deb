#pragma once

#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The account policy notice: read the policy, or accept it and log in.
class AccountPostUI : public UIObject {
public:
    void OnCreate(const std::any&) override {}
    void OnPrivacyBtnClick();
    void OnOkBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::Button> privacyBtn;
    engine::Ref<engine::ui::Button> okBtn;
};

} // namespace Game::UI
