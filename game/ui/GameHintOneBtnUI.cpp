/*
 * Shows the message passed at opening with a single OK button, which BuildTemplate creates and
 * Awake wires.
 */
#include "game/ui/GameHintOneBtnUI.h"

#include "game/core/window/HintDialog.h"

namespace Game::UI {

void GameHintOneBtnUI::Awake() { HintDialog::Wire(okBtn, this, &GameHintOneBtnUI::OnOKBtnClick); }

void GameHintOneBtnUI::OnCreate(const std::any& param) {
    if (tipsTxt) tipsTxt->SetText(ParamText(param));
}

void GameHintOneBtnUI::OnOKBtnClick() {
    // The callback is optional and runs before Close, while the window is still open.
    if (OnClick) OnClick();
    Close();
}

void GameHintOneBtnUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, false);
    auto* window = root.AddComponent<GameHintOneBtnUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
}

} // namespace Game::UI
