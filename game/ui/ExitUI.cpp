/*
 * Asks before leaving the build and passes an OK to the stageExit_ callback.
 */
#include "game/ui/ExitUI.h"

#include "game/core/window/HintDialog.h"

namespace Game::UI {

void ExitUI::Awake() {
    HintDialog::Wire(okBtn, this, &ExitUI::OnOkBtnClick);
    HintDialog::Wire(noBtn, this, &ExitUI::OnNoBtnClick);
}

void ExitUI::OnOkBtnClick() {
    // The window closes after a true result; an unset callback or false keeps it open.
    if (stageExit_ && stageExit_()) Close();
}

void ExitUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, true);
    parts.tipsTxt->SetText("Leave the build?");
    auto* window = root.AddComponent<ExitUI>();
    window->okBtn = parts.okButton;
    window->noBtn = parts.cancelButton;
}

} // namespace Game::UI
