/*
 * Shows two legal links and a way to move on. BuildTemplate creates the panel and stores the three
 * buttons in the window's fields, and Awake wires those fields to the click handlers. The link
 * handlers go through static openers, which need no window instance and ask ServerUrls for the
 * address on each call.
 */
#include "game/ui/PrivacyPopUI.h"

#include "engine/core/Application.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerUrls.h"

namespace Game::UI {

void PrivacyPopUI::Awake() {
    UIObject::Awake();
    HintDialog::Wire(privacyBtn, this, &PrivacyPopUI::OnPrivacyBtnClick);
    HintDialog::Wire(eulaBtn, this, &PrivacyPopUI::OnEulaBtnClick);
    HintDialog::Wire(continueBtn, this, &PrivacyPopUI::OnContinueBtnClick);
}

void PrivacyPopUI::OpenPrivacyPolicy() { engine::Application::OpenURL(ServerUrls::GetPrivacyPolicyUrl()); }

void PrivacyPopUI::OpenServiceTerms() { engine::Application::OpenURL(ServerUrls::GetServiceTermsUrl()); }

void PrivacyPopUI::OnPrivacyBtnClick() { OpenPrivacyPolicy(); }

void PrivacyPopUI::OnEulaBtnClick() { OpenServiceTerms(); }

// Closes whether or not either page was opened.
void PrivacyPopUI::OnContinueBtnClick() { Close(); }

void PrivacyPopUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 120, true);
    auto* window = root.AddComponent<PrivacyPopUI>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {880, 640}, engine::Color::white());
    WindowBuilder::Label("TipsText", panel->transform(), {0, 190}, {780, 160}, 44,
                         "Please read our privacy policy and terms of service.");
    // Awake wires the click through this field, so a button not stored here would show but not
    // react.
    window->privacyBtn =
        WindowBuilder::TextButton("PrivacyButton", panel->transform(), {-200, 0}, {340, 110}, "Privacy");
    window->eulaBtn = WindowBuilder::TextButton("EulaButton", panel->transform(), {200, 0}, {340, 110}, "Terms");
    window->continueBtn =
        WindowBuilder::TextButton("ContinueButton", panel->transform(), {0, -200}, {400, 120}, "Continue");
}

} // namespace Game::UI
