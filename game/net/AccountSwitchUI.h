#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/net/AccountLoginType.h"

namespace Game::UI {

// Shows which kind of login the account uses.
class AccountSwitchUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> tipsTxt;
    engine::Ref<engine::ui::Button> fbBtn;
    engine::Ref<engine::ui::Button> appleBtn;
    engine::Ref<engine::ui::Button> googleBtn;
    engine::Ref<engine::GameObject> fbLoginObj;
    engine::Ref<engine::GameObject> appleLoginObj;
    engine::Ref<engine::GameObject> googleLoginObj;
    // Closes the window (the settings screen closed itself to open it).
    engine::Ref<engine::ui::Button> closeBtn;

    void OnCreate(const std::any& param) override;
    void OnAccountBtnClick(AccountLoginType) {}

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
