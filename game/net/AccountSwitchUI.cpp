/*
 * Marks the login kind last used, as UserDataManager remembers it. BuildTemplate creates a row
 * with a button and a marker for each of three kinds, and OnCreate switches the markers so that at
 * most one is active.
 */
#include "game/net/AccountSwitchUI.h"

#include "game/core/window/WindowBuilder.h"
#include "game/net/UserDataManager.h"

namespace Game::UI {

void AccountSwitchUI::Awake() {
    UIObject::Awake();
    if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
}

void AccountSwitchUI::OnCreate(const std::any&) {
    // The Apple row's button is hidden and the Google one shown regardless of the login kind.
    if (appleBtn) appleBtn->gameObject()->SetActive(false);
    if (googleBtn) googleBtn->gameObject()->SetActive(true);
    const UserDataManager* store = UserDataManager::Instance();
    // Without a store the kind counts as None, which matches no marker; Device and Phone logins
    // also leave all three off.
    const AccountLoginType kind = store ? store->GetLastLoginType() : AccountLoginType::None;
    if (fbLoginObj) fbLoginObj->SetActive(kind == AccountLoginType::FaceBook);
    if (googleLoginObj) googleLoginObj->SetActive(kind == AccountLoginType::GooglePlay);
    if (appleLoginObj) appleLoginObj->SetActive(kind == AccountLoginType::AppleId);
}

void AccountSwitchUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<AccountSwitchUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {900, 900}, engine::Color::white());
    window->tipsTxt = WindowBuilder::Label("TipsText", panel->transform(), {0, 330}, {800, 120}, 44);
    // The button and marker parameters are references to the window's own fields, so each call
    // fills two of them. The name serves as both object name and caption.
    const auto loginRow = [&](const char* name, float y, engine::Ref<engine::ui::Button>& button,
                              engine::Ref<engine::GameObject>& marker) {
        button = WindowBuilder::TextButton(name, panel->transform(), {0, y}, {600, 120}, name);
        auto* mark =
            WindowBuilder::Panel("InUse", button->transform(), {330, 0}, {50, 50}, engine::Color(0.2f, 0.8f, 0.3f, 1));
        // The marker takes no pointer hits of its own.
        mark->raycastTarget = false;
        marker = mark->gameObject();
    };
    loginRow("Facebook", 120, window->fbBtn, window->fbLoginObj);
    loginRow("Apple", -40, window->appleBtn, window->appleLoginObj);
    loginRow("Google", -200, window->googleBtn, window->googleLoginObj);
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {390, 390}, {100, 100}, "X");
}

} // namespace Game::UI
