#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The privacy pop-up "PrivacyPopUI": links to the privacy policy and the terms of service,
// and a continue button that closes it.
class PrivacyPopUI : public UIObject {
public:
    engine::Ref<engine::ui::Button> privacyBtn, eulaBtn, continueBtn;

    void OnCreate(const std::any&) override {}
    void OnPrivacyBtnClick();
    void OnEulaBtnClick();
    void OnContinueBtnClick();

    // Opens the privacy policy and the terms of service pages in the system browser.
    static void OpenPrivacyPolicy();
    static void OpenServiceTerms();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
