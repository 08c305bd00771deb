/*
 * Runs a two-button message window: the template step fills the references, Awake connects the
 * buttons, and creation puts the parameter's text in the label.
 */
#include "game/core/window/GameHintUI.h"

#include "game/core/window/HintDialog.h"

namespace Game::UI {

void GameHintUI::Awake() {
    HintDialog::Wire(okBtn, this, &GameHintUI::OnOKBtnClick);
    HintDialog::Wire(cancelBtn, this, &GameHintUI::OnCancelBtnClick);
}

void GameHintUI::OnCreate(const std::any& param) {
    if (tipsTxt) tipsTxt->SetText(ParamText(param));
}

void GameHintUI::OnOKBtnClick() {
    // The callback runs before Close, and Close runs even when no callback was set.
    if (OnClick) OnClick();
    Close();
}

void GameHintUI::OnCancelBtnClick() {
    if (OnCancelClick) OnCancelClick();
    Close();
}

void GameHintUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, true);
    auto* window = root.AddComponent<GameHintUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
    window->cancelBtn = parts.cancelButton;
}

} // namespace Game::UI
