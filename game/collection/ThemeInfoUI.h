#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SceneSwitchArgs.h"
#include "game/core/types/AdShowResult.h"
#include "game/core/window/UIObject.h"

#include <memory>

namespace Game {
class Theme_TableItem;
}

namespace Game::UI {

class ThemeSceneRoot;

// The window over a theme scene: the theme's name and set progress, its series reward (behind
// a rewarded ad unless the ad rules exempt the player), the way out, and on a FinishSet visit
// the celebration of the set just completed.
class ThemeInfoUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> ThemeNameText, RewardNumText, ProgressText;
    // The series reward's item icon on its button.
    engine::Ref<engine::ui::Image> RewardIconImg;
    engine::Ref<engine::ui::Image> RewardProgressImg;
    engine::Ref<engine::GameObject> RewardRootObj, FinishRootObj, ContinueRootObj, CloseBtnObj, RewardBtnObj;
    engine::Ref<engine::GameObject> FinishAllRootObj, FinishOneRootObj, RedPointObj, ADPointObj, HandObj;
    engine::Ref<engine::GameObject> PromoteBtnObj, PlayerAvatorRootObj;
    engine::Ref<engine::ui::Button> rewardBtn, continueBtn, closeBtn;

    static void BuildTemplate(engine::GameObject& root);

    // Opens for the theme id; nothing outside a theme scene logic.
    void OnCreate(const std::any& param) override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Claims the series reward (after an ad when the rules ask for one), or shows a box's tip.
    void OnRewardBtnClick();
    // Closes, then the model reward screen leads home.
    void OnContinueBtnClick();
    // Closes and leaves the scene.
    void OnCloseBtnClick();
    // The arrival ended: plays the one-more or all-collected celebration.
    void PlayProgressAniEnd();
    // Finished background, from the all-collected animation.
    void OnCollectAllAniCallBack();

    float finished() const { return finished_; }
    float total() const { return total_; }

protected:
    void Awake() override;

private:
    void ShowReward();
    void CountSets();
    void ShowNormal();
    void ShowFinishSet();
    void ShowProgress(float done);
    bool CanClaim() const;
    void ClaimReward();
    void OnAdResult(AdShowResult result, int code);
    void Leave();
    // Curtain, then home: after a completed set with the visit's arguments, else to the theme library.
    static void LeaveWith(ThemeSceneMode mode, const std::shared_ptr<SceneSwitchArgs>& args);
    engine::Routine OneMoreRoutine();
    engine::Routine AllCollectedRoutine();
    ThemeSceneRoot* SceneRoot() const;
    ThemeSceneMode Mode() const { return args_ ? args_->mode : ThemeSceneMode::None; }

    const Theme_TableItem* theme_ = nullptr;
    std::shared_ptr<SceneSwitchArgs> args_;
    int themeId_ = 0;
    float total_ = 0.0f;
    float finished_ = 0.0f;
};

} // namespace Game::UI
