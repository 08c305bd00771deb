#pragma once

#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/window/UIObject.h"
#include "game/tables/Model_TableItem.h"

#include <functional>

namespace Game::UI {

// The window shown when the last brick of a part landed: "part/parts", a sound, and one second
// later an interstitial ad; its final result leaves for the home scene with the part finished.
class ModelPartFinishUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> titleTxt;
    std::function<void()> OnCloseAction; // run once when the window leaves

    // Takes the Model row (the open parameter) and shows the part just finished, then asks for the ad.
    void OnCreate(const std::any& param) override;
    void OnInterstitialResult(AdShowResult result);
    void OnVideoResult(AdShowResult result, int code);
    void OnExitBtnClick() {}
    void UpdateCurrency(int) {}

    const Model_TableItem* modelRow() const { return modelRow_; }
    int finishedPart() const { return finishedPart_; }

    static void BuildTemplate(engine::GameObject& root);

private:
    engine::Routine AdRoutine();
    // Covers the screen, runs the close action, closes and enters the home scene; only the first call counts.
    void Leave();

    const Model_TableItem* modelRow_ = nullptr;
    int finishedPart_ = 0;
    bool leaving_ = false;
};

} // namespace Game::UI
