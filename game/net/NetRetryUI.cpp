/*
 * Builds the retry dialog from the shared hint dialog parts and runs one stored action per answer.
 * BuildTemplate fills the references, Awake ties the buttons to their handlers, and ShowMessage
 * sets the text and both actions for one showing.
 */
#include "game/net/NetRetryUI.h"

#include "engine/core/Resources.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"

namespace Game {

void NetRetryUI::Awake() {
    UI::HintDialog::Wire(okBtn, this, &NetRetryUI::OnOKBtnClick);
    UI::HintDialog::Wire(cancelBtn, this, &NetRetryUI::OnNoBtnClick);
}

// Replaces both actions, so one left from an earlier showing cannot run. With an empty action the
// button just closes the window.
void NetRetryUI::ShowMessage(const std::string& text, std::function<void()> onRetry, std::function<void()> onCancel) {
    if (tipsTxt) tipsTxt->SetText(text);
    OnYesClick = std::move(onRetry);
    OnNoClick = std::move(onCancel);
}

// The action is taken out before the window closes, so that it may open the dialog again.
void NetRetryUI::OnOKBtnClick() {
    std::function<void()> action = std::move(OnYesClick);
    Close();
    if (action) action();
}

void NetRetryUI::OnNoBtnClick() {
    std::function<void()> action = std::move(OnNoClick);
    Close();
    if (action) action();
}

void NetRetryUI::RegisterTemplate() {
    const std::string path = UIMgr::kAssetPrefix + kWindowName;
    // The path test lets callers register before every open without adding the template twice.
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, &NetRetryUI::BuildTemplate);
}

void NetRetryUI::BuildTemplate(engine::GameObject& root) {
    UI::HintDialog::Parts parts = UI::HintDialog::Build(root, true);
    auto* window = root.AddComponent<NetRetryUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
    window->cancelBtn = parts.cancelButton;
}

} // namespace Game
