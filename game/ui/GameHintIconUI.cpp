/*
 * Shows a message with a needed amount and one OK button. BuildTemplate fills the references that
 * Awake and OnCreate use.
 */
#include "game/ui/GameHintIconUI.h"

#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void GameHintIconUI::Awake() { HintDialog::Wire(okBtn, this, &GameHintIconUI::OnOKBtnClick); }

void GameHintIconUI::OnCreate(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing; data is then
    // emptied and the message blanked.
    const auto* given = std::any_cast<HintIconData>(&param);
    data = given ? std::optional<HintIconData>(*given) : std::nullopt;
    if (tipsTxt) tipsTxt->SetText(data ? data->text : "");
    if (needItemTxt && data) needItemTxt->SetText(std::to_string(data->needNum));
}

void GameHintIconUI::OnOKBtnClick() {
    // Runs before Close, so the callback still finds the window open.
    if (OnClick) OnClick();
    Close();
}

void GameHintIconUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, false);
    auto* window = root.AddComponent<GameHintIconUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
    window->needItemIcon =
        WindowBuilder::Panel("NeedItemIcon", parts.panel, {-60, -40}, {96, 96}, engine::Color::white());
    window->needItemTxt = WindowBuilder::Label("NeedItemText", parts.panel, {60, -40}, {200, 96}, 44);
}

} // namespace Game::UI
