/*
 * Shows the policy notice with a button that opens the policy page and one that accepts it.
 * Accepting goes through UserDataManager, which also holds the relogin callback.
 */
#include "game/net/AccountPostUI.h"

#include "engine/core/Application.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerUrls.h"
#include "game/net/UserDataManager.h"

namespace Game::UI {

void AccountPostUI::Awake() {
    HintDialog::Wire(privacyBtn, this, &AccountPostUI::OnPrivacyBtnClick);
    HintDialog::Wire(okBtn, this, &AccountPostUI::OnOkBtnClick);
}

void AccountPostUI::OnPrivacyBtnClick() { engine::Application::OpenURL(ServerUrls::GetPrivacyPolicyUrl()); }

void AccountPostUI::OnOkBtnClick() {
    if (UserDataManager* store = UserDataManager::Instance()) {
        // Acceptance is recorded before relogin runs, so whatever the callback starts already
        // finds it set. The callback is optional; the window closes with or without it.
        store->SetPolicyAccepted(1);
        if (store->relogin) store->relogin();
    }
    Close();
}

void AccountPostUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountPostUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 800}, engine::Color::white());
    WindowBuilder::Label("TipsText", panel->transform(), {0, 150}, {800, 400}, 40);
    window->privacyBtn =
        WindowBuilder::TextButton("PrivacyButton", panel->transform(), {0, -150}, {420, 100}, "Privacy");
    window->okBtn = WindowBuilder::TextButton("OkButton", panel->transform(), {0, -290}, {420, 120}, "OK");
}

} // namespace Game::UI
