/*
 * Runs a one-button message window whose text and action can be replaced while it exists.
 */
#include "game/core/window/NetHintUI.h"

#include "game/core/window/HintDialog.h"

namespace Game::UI {

void NetHintUI::Awake() { HintDialog::Wire(okBtn, this, &NetHintUI::OnOKBtnClick); }

void NetHintUI::ShowMessage(const std::string& text, std::function<void()> onClick) {
    if (tipsTxt) tipsTxt->SetText(text);
    // Replaces any earlier action, so only the latest one runs on OK; an empty function leaves OK
    // just closing.
    OnClick = std::move(onClick);
}

void NetHintUI::OnOKBtnClick() {
    if (OnClick) OnClick();
    Close();
}

void NetHintUI::BuildTemplate(engine::GameObject& root) {
    auto parts = HintDialog::Build(root, false);
    auto* window = root.AddComponent<NetHintUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
}

} // namespace Game::UI
