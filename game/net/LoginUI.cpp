/*
 * Builds a two-button window and connects its buttons. BuildTemplate creates the panel and stores
 * the buttons on the component, and Awake wires them to their handlers.
 */
#include "game/net/LoginUI.h"

#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/PlayerDataAccess.h"

namespace Game::UI {

void LoginUI::Awake() {
    HintDialog::Wire(enterBtn, this, &LoginUI::OnEnterBtnClick);
    HintDialog::Wire(clearBtn, this, &LoginUI::OnClearBtnClick);
}

void LoginUI::OnClearBtnClick() {
    // Without a PlayerDataAccess the click does nothing.
    if (PlayerDataAccess* player = PlayerDataAccess::Get()) player->StartAgain();
}

void LoginUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<LoginUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {800, 600}, engine::Color::white());
    // The buttons are 120 high with positions 180 apart, which leaves a gap of 60.
    window->enterBtn = WindowBuilder::TextButton("EnterButton", panel->transform(), {0, 80}, {420, 120}, "Enter");
    window->clearBtn = WindowBuilder::TextButton("ClearButton", panel->transform(), {0, -100}, {420, 120}, "Clear");
}

} // namespace Game::UI
