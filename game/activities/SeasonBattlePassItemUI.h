#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "game/core/types/AdShowResult.h"
#include "game/ui/RewardImageUI.h"

#include <cstdint>

namespace Game {

class BattlePassData;
class BattlePassInfo_TableItem;
class BattlePassLevel_TableItem;
class SeasonBattlePassActivity;

// One level row of the season pass: its free and premium rewards, claim buttons and marks, the
// level fill and the premium lock.
class SeasonBattlePassItemUI : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "BattlePassItemUI";

    engine::Ref<engine::ui::Text> levelTxt;
    engine::Ref<engine::GameObject> claimLowObj, claimHighObj, effLowObj, effHighObj, redPointLowObj, redPointHighObj;
    engine::Ref<engine::ui::Image> levelImage;
    engine::Ref<RewardImageUI> lowRewardUI, highRewardUI;
    engine::Ref<engine::ui::Button> claimLowBtn, claimHighBtn, claimADBtn;
    engine::Ref<engine::Animator> animator, lockAnim;
    const BattlePassLevel_TableItem* levelRow = nullptr;

    // Binds the row and shows it.
    void Init(const BattlePassLevel_TableItem* row);
    // Rewards, lock, fill and the claim widgets from the season record.
    void UpdateInfo();
    void UpdateLevel();
    void ShowLevelUp();
    // Plays the premium unlock, then shows the premium claim.
    void ShowPremuim();
    void OnLowRewardClick();
    void OnHighRewardClick();
    void OnADRewardClick();
    void OnAdResult(AdShowResult result, int code);
    int Level() const;

    // The row template under the list's content.
    static void BuildItem(engine::GameObject& root);
    // The widgets of a row on `root`, which already carries the row component.
    static void BuildWidgets(engine::GameObject& root, SeasonBattlePassItemUI& row);

protected:
    void Awake() override;
    // Binds the pass record and its experience per level; false without a pass.
    virtual bool BindPass();
    // Whether the free reward of this row's level is taken by watching an ad.
    virtual bool AdOffered() const;
    // Claims a reward of this row's level; true when it was granted.
    virtual bool ClaimLevel(bool premium);

    BattlePassData* passData_ = nullptr;
    std::int32_t expLevel_ = 1;

private:
    void Claim(bool premium);
    engine::Routine PlayPremiumUnlock();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void Show(const engine::Ref<engine::ui::Button>& button, bool shown);

    SeasonBattlePassActivity* seasonPass_ = nullptr;
    BattlePassInfo_TableItem* passInfo_ = nullptr;
};

} // namespace Game
