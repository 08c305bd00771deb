#pragma once

#include "game/core/window/UIObject.h"

namespace Game::UI {

// The window "AdChoiceUI": the player keeps ads (the dialog is not offered again) or opens the
// no-ads offer over it.
class AdChoiceUI : public UIObject {
public:
    static constexpr const char* kWindowName = "AdChoiceUI";

    // Counts the opening and reports it.
    void OnCreate(const std::any& param) override;
    // Stores the choice to keep ads, reports it and closes.
    void OnAdBtnClick();
    // Reports the choice and opens "NoAdsUI" over the dialog.
    void OnRemoveAdBtnClick();

    // Registers the window's template under "UI/AdChoiceUI" once.
    static void RegisterTemplate();
    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;
};

} // namespace Game::UI
