#pragma once

#include "engine/ui/Button.h"
#include "game/activities/BrickCarnivalRateItemUI.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game {

// The odds window of a reward wheel ("SpinUI/SpinRateUI" for the spin activity, whose rows it
// fills; "BrickCarnivalRateUI" for the carnival, whose rows come from its template).
class SpinRateUI : public UIObject {
public:
    static constexpr const char* kRowTemplate = "UI/SpinUI/SpinRateItemUI";
    // Room for the wheel's eight rows of 200, drawn at this scale.
    static constexpr float kRowsHeight = 1600.0f;
    static constexpr float kRowsScale = 0.75f;

    engine::Ref<engine::GameObject> itemRoot;
    engine::Ref<engine::ui::Button> closeBtn;
    std::vector<engine::Ref<BrickCarnivalRateItemUI>> itemList;

    void OnCreate(const std::any& param) override;
    // One row per SpinReward row of the running spin round's group.
    void Fill();

    static void BuildTemplate(engine::GameObject& root);

    void OnCloseBtnClick() { Close(); }

protected:
    void Awake() override;
    // The window's frame, list root and close button.
    static SpinRateUI* BuildFrame(engine::GameObject& root, SpinRateUI* window);
};

} // namespace Game
