#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/core/types/RewardItem.h"
#include "game/core/window/UIObject.h"

#include <functional>
#include <vector>

namespace Game {

class SceneCameraStack;

// The opening of a box whose rewards were already granted: plays its timeline while the 3D box
// opens in front of the home or theme scene through the window's camera, then shows the rewards
// in the reward pop-up; skip jumps to the pop-up, close flies the rewards to their counters.
class OpenBoxUI : public UIObject {
public:
    static constexpr float kTimelineDelay = 0.1f;
    static constexpr float kPopupDelay = 0.1f;

    static constexpr const char* kBoxLayer = "UI2";

    std::function<void()> OnBoxUiCloseAction;
    engine::Ref<engine::Camera> NewSetCamera;
    engine::Ref<engine::Animator> BgRootAnimator;
    engine::Ref<engine::GameObject> cardBoxRoot;
    // The box's lid, lifted open while the timeline plays.
    engine::Ref<engine::Transform> boxLid;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> skipBtn;

    // Keeps the granted list, stacks the window's camera on the scenes' cameras (home, theme)
    // and starts the timeline 0.1 s later.
    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    // Timeline marks: the opening has been shown; the rewards are to be shown.
    void BoxShowFinish();
    void FlyBoxRewardItem();
    // Ends the timeline and shows the reward pop-up once.
    void OnSkipBtnClick();
    // Flies every reward to its counter (nothing is granted again) and closes without the close action.
    void OnCloseBtnClick();

    const std::vector<RewardItem>& Rewards() const { return rewards_; }

    static void BuildTemplate(engine::GameObject& root);
    // Registers "UI/OpenBoxUI" once.
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void StartTimeline();
    void AddCameraToScenes();
    void RemoveCameraFromScenes();
    static void BuildBox(engine::GameObject& window, engine::Transform* parent);
    void ShowRewardPopup();
    void CloseBox();
    engine::Routine PopupAfterDelay();
    engine::Routine PopupAtFrameEnd();
    engine::Routine FlyAndClose();

    engine::Ref<engine::PlayableDirector> director_;
    // The scene roots the window's camera is stacked on.
    std::vector<engine::Ref<SceneCameraStack>> sceneStacks_;
    std::vector<RewardItem> rewards_;
    int rewardCount_ = 0;
};

} // namespace Game
