#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/activities/SeasonBattlePassItemUI.h"
#include "game/core/window/UIObject.h"

#include <string>
#include <vector>

namespace Game {

class BattlePassData;
class BattlePassInfo_TableItem;
class BattlePassLevel_TableItem;
class SeasonBattlePassActivity;

// The season pass screen: the header, a looping list of the level rows with the last level
// fixed below it, and the animation that turns pending points into experience one at a time.
class SeasonBattlePassUI : public UIObject {
public:
    static constexpr float kGuideDelay = 1.5f;
    static constexpr float kPointWait = 1.5f;
    static constexpr float kLevelUpPause = 0.5f;
    static constexpr float kPointStep = 0.03f;
    static constexpr int kDialogue = 16;
    static constexpr int kPointGuide = 23;
    static constexpr int kClaimGuide = 24;

    engine::Ref<engine::ui::LoopListView> mBPListView;
    engine::Ref<engine::Animator> uiAnimator;
    engine::Ref<engine::ui::Text> levelTxt, progressTxt, timeTxt;
    engine::Ref<engine::ui::Image> progressImg;
    engine::Ref<engine::ui::Button> skipBtn, premuimBtn, closeBtn, helpBtn, helpCloseBtn;
    engine::Ref<SeasonBattlePassItemUI> defaultBPItemUI;
    engine::Ref<engine::GameObject> addExpObj;
    std::vector<const BattlePassLevel_TableItem*> levelRows;
    float timerAccum = 0.0f;
    bool timerOn = true;
    bool guidePending = false;
    // A point animation is under way (a second start waits for it to end).
    bool addingExp = false;

    BattlePassData* passData = nullptr;
    SeasonBattlePassActivity* seasonPass = nullptr;
    BattlePassInfo_TableItem* passInfo = nullptr;

    // Binds the season pass and opens it (argument ignored).
    void OnCreate(const std::any& param) override;
    void OnUpdate() override;
    void OnEvent(GameEventId id, const std::any& arg) override;
    void RefreshHeader();
    // The time left of the pass's period.
    virtual void RefreshCountdown();
    // Starts the point animation unless one runs.
    void StartAddExp();
    void OnCloseBtnClick();
    void OnHelpBtnClick();
    void OnHelpCloseBtnClick();
    void OnSkipBtnClick();
    void OnPremuimBtnClick();

protected:
    void Awake() override;
    // Binds the pass, then fills the list and header, starts the points and the first-visit guide and reports the
    // visit.
    void OpenPass();
    // Binds the pass record, its level group, top level and experience per level; false without a pass.
    virtual bool BindPass();
    // Takes the player's season record, the running season activity and the record's season row.
    void BindSeasonData();
    // The level group, top level and experience per level of the bound season row; false without one.
    bool BindSeasonRow();
    // The item template of the list's rows.
    virtual const char* RowTemplate() const { return SeasonBattlePassItemUI::kTemplate; }
    // Closes the window the pass is shown in.
    virtual void CloseScreen() { Close(); }
    // Whether the opening's points wait for the first-visit guide.
    virtual bool PointsWaitForGuide() const;
    // Schedules the first-visit dialogue.
    virtual void ScheduleFirstVisit();
    // Closes the point guide when it is current; true then (the points start a frame later).
    virtual bool TakePointGuide();
    // Moves one pending point into the bar; true when it raised the level.
    virtual bool AddOneExp();
    // Saves the record once the points are in.
    virtual void SaveRecord();
    // What follows the points: the claim guide of the first visit.
    virtual void AfterPoints();
    // The windows of the skip and the premium offer.
    virtual const char* SkipWindow() const;
    virtual std::string PremiumWindow() const;
    // The window's widgets on a root that carries the window component; `buildRow` makes a row.
    static void BuildFrame(engine::GameObject& root, SeasonBattlePassUI& window, void (*buildRow)(engine::GameObject&));

    int group_ = 0;
    int topLevel_ = 0;
    int expLevel_ = 1;
    bool bound_ = false;

private:
    void UpdateBPReward();
    engine::ui::LoopListViewItem* ProvideRow(engine::ui::LoopListView& view, int index);
    SeasonBattlePassItemUI* ShownRow(int index) const;
    void ScrollTo(int index);
    void ShowDelayedGuide();
    engine::Routine PlayAddExp();
    void EndAddExp();
    void SetProgress(int exp, int expLevel);
};

} // namespace Game
