/*
 * Runs the season pass screen from binding the saved record to animating its pending points.
 * OpenPass binds first, because the list, the header and the scroll position all depend on the
 * group, top level and experience per level taken there; bound_ then guards the later events.
 * Pending points wait in the record's getExp, and one coroutine moves them into the bar one by
 * one, then saves, refreshes the header and may start the claim guide. A skip event feeds the same
 * coroutine. The virtual hooks let a derived screen replace the record, windows and guides while
 * keeping this flow.
 */
#include "game/activities/SeasonBattlePassUI.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/BattlePassRules.h"
#include "game/activities/ListViewBuilder.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/BattlePassData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/BattlePassInfo_TableItem.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"

#include <algorithm>

namespace Game {

namespace {

constexpr float kRowHeight = 260.0f;

// Without a player the guide counts as finished, so no guide is started and no points are held
// back for one.
bool GuideFinished(int guide) {
    const PlayerMgr* player = PlayerMgr::Instance();
    return !player || player->IsGuideFinished(guide);
}

} // namespace

void SeasonBattlePassUI::Awake() {
    UIObject::Awake();
    UI::HintDialog::Wire(closeBtn, this, &SeasonBattlePassUI::OnCloseBtnClick);
    UI::HintDialog::Wire(helpBtn, this, &SeasonBattlePassUI::OnHelpBtnClick);
    UI::HintDialog::Wire(helpCloseBtn, this, &SeasonBattlePassUI::OnHelpCloseBtnClick);
    UI::HintDialog::Wire(skipBtn, this, &SeasonBattlePassUI::OnSkipBtnClick);
    UI::HintDialog::Wire(premuimBtn, this, &SeasonBattlePassUI::OnPremuimBtnClick);
}

// The row is looked up from the record, so passData has to be set before passInfo.
void SeasonBattlePassUI::BindSeasonData() {
    passData = SeasonBattlePassActivity::SeasonRecord();
    seasonPass = SeasonBattlePassActivity::Current();
    passInfo = SeasonBattlePassActivity::SeasonRow(passData);
}

bool SeasonBattlePassUI::BindPass() {
    BindSeasonData();
    return BindSeasonRow();
}

bool SeasonBattlePassUI::BindSeasonRow() {
    if (!passInfo || !passData) return false;
    group_ = passData->id;
    topLevel_ = passInfo->maxLevel;
    // At least 1, since this is the length of the bar and a table value of 0 would leave no valid
    // range.
    expLevel_ = std::max(passInfo->expLevel, 1);
    return true;
}

bool SeasonBattlePassUI::PointsWaitForGuide() const { return !GuideFinished(kPointGuide); }

// The delay gives the screen time to open. ShowDelayedGuide checks the guide again when it fires,
// so scheduling it on every opening is harmless for players who have finished it.
void SeasonBattlePassUI::ScheduleFirstVisit() {
    Invoke("SeasonPassGuide", kGuideDelay, [this] { ShowDelayedGuide(); });
}

void SeasonBattlePassUI::OnCreate(const std::any&) { OpenPass(); }

// The order matters: UpdateBPReward fills levelRows, and ScrollTo does nothing while that list is
// empty. The scroll in turn brings the row that PlayAddExp looks for into view. Without a bound
// pass the method leaves before the sound, the guide and the report.
void SeasonBattlePassUI::OpenPass() {
    bound_ = BindPass() && passData;
    if (!bound_) return;
    UpdateBPReward();
    RefreshHeader();
    RefreshCountdown();
    // Starts two items before index level, so that item is in view with some rows above it. At
    // level 10 the list starts at index 8; at level 1 the index is -1 and ScrollTo clamps it to 0.
    ScrollTo(passData->level - 2);
    // While the point guide is unfinished the points stay in getExp until a later StartAddExp
    // takes them.
    if (!PointsWaitForGuide() && passData->getExp > 0) StartAddExp();
    ActivityScreens::PlaySound("open_UI");
    ScheduleFirstVisit();
    const std::int32_t opened = ActivityScreens::AddStat(StatKey::OpenBpUI);
    const PlayerMgr* player = PlayerMgr::Instance();
    if (AnalyticsReports* analytics = AnalyticsReports::Get())
        analytics->ReportEvent("brick_open_ui_BP",
                               {{"P_number", std::to_string(opened)},
                                {"player_level", std::to_string(player ? player->GetPlayerLevel() : 0)},
                                {"BP_level", std::to_string(passData->level)}});
}

void SeasonBattlePassUI::UpdateBPReward() {
    levelRows.clear();
    TableMgr* tables = TableMgr::Instance();
    const auto* rows = tables ? tables->battlePassLevelTable.GetGroup(group_) : nullptr;
    if (rows)
        for (const BattlePassLevel_TableItem* row : *rows) {
            // The modulo also matches a row whose lv is the top level plus a multiple of
            // kPremiumOffset. Matching rows go to the fixed row and stay out of levelRows, so the
            // top level does not appear twice. This needs topLevel_ to be smaller than
            // kPremiumOffset.
            if (row->lv % BattlePassRules::kPremiumOffset == topLevel_) {
                if (defaultBPItemUI) defaultBPItemUI->Init(row);
            } else {
                levelRows.push_back(row);
            }
        }
    if (!mBPListView) return;
    engine::ui::LoopListViewInitParam param;
    // Rows are recycled at 400 but created at 300. The gap of 100 keeps a row near the edge from
    // being created and recycled in turns during small scroll movements.
    param.distanceForRecycle0 = param.distanceForRecycle1 = 400.0f;
    param.distanceForNew0 = param.distanceForNew1 = 300.0f;
    mBPListView->InitListView(
        static_cast<int>(levelRows.size()),
        [this](engine::ui::LoopListView& view, int index) { return ProvideRow(view, index); }, param);
}

// The list calls this whenever a row comes into range, and the item may be one used before for
// another level, so Init has to run each time. Null tells the list that there is no item at this
// index.
engine::ui::LoopListViewItem* SeasonBattlePassUI::ProvideRow(engine::ui::LoopListView& view, int index) {
    if (index < 0 || index >= static_cast<int>(levelRows.size())) return nullptr;
    if (!levelRows[static_cast<std::size_t>(index)]) {
        engine::Debug::Log("itemData is null " + std::to_string(index));
        return nullptr;
    }
    // The name must match the template registered in BuildFrame, which also takes it from
    // RowTemplate.
    engine::ui::LoopListViewItem* item = view.NewListViewItem(RowTemplate());
    if (!item) return nullptr;
    item->gameObject()->SetActive(true);
    if (auto* row = item->GetComponent<SeasonBattlePassItemUI>()) row->Init(levelRows[static_cast<std::size_t>(index)]);
    return item;
}

// Null when the item is not currently shown by the list, even if the index is valid; callers need
// a fallback.
SeasonBattlePassItemUI* SeasonBattlePassUI::ShownRow(int index) const {
    engine::ui::LoopListViewItem* item = mBPListView ? mBPListView->GetShownItemByItemIndex(index) : nullptr;
    return item ? item->GetComponent<SeasonBattlePassItemUI>() : nullptr;
}

void SeasonBattlePassUI::ScrollTo(int index) {
    if (mBPListView && !levelRows.empty())
        mBPListView->MovePanelToItemIndex(std::clamp(index, 0, static_cast<int>(levelRows.size()) - 1));
}

// The fill is the share of the level: 40 of 100 gives 0.4. The lower bound of 1 prevents a
// division by zero.
void SeasonBattlePassUI::SetProgress(int exp, int expLevel) {
    if (progressTxt) progressTxt->SetText(engine::Format("{0}/{1}", exp, expLevel));
    if (progressImg) progressImg->SetFillAmount(static_cast<float>(exp) / static_cast<float>(std::max(expLevel, 1)));
}

void SeasonBattlePassUI::RefreshHeader() {
    if (!bound_) return;
    if (levelTxt) levelTxt->SetText(engine::Format("Lv.{0}", passData->level));
    SetProgress(passData->exp, expLevel_);
    if (premuimBtn) premuimBtn->gameObject()->SetActive(!passData->isBuy);
    if (skipBtn) skipBtn->gameObject()->SetActive(!passData->isFinish);
}

void SeasonBattlePassUI::RefreshCountdown() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    const ActivityMgr* activities = ActivityMgr::Instance();
    if (timeTxt && time && activities)
        timeTxt->SetText(GameUtils::FormatTimeSpan(activities->GetEndTime(ActivityType::BattlePass) - time->UtcNow()));
}

void SeasonBattlePassUI::OnUpdate() {
    if (!timerOn) return;
    timerAccum += engine::Time::deltaTime();
    if (timerAccum < 1.0f) return;
    RefreshCountdown();
    // Keeps the part above one second, so ticks do not drift: 1.02 leaves 0.02 for the next one.
    timerAccum -= 1.0f;
}

// Locks scrolling while the dialogue and its guide run; the GUIDE_END event unlocks it.
// guidePending remembers that this visit showed the dialogue, and AfterPoints needs it to go on to
// the claim guide.
void SeasonBattlePassUI::ShowDelayedGuide() {
    if (GuideFinished(kPointGuide)) return;
    if (mBPListView) mBPListView->SetScrollEnabled(false);
    if (StoryDialogueMgr* stories = StoryDialogueMgr::Instance()) stories->ShowDialogue(kDialogue);
    guidePending = true;
}

void SeasonBattlePassUI::StartAddExp() {
    // A skip arriving while points are moved joins the running animation.
    if (addingExp) return;
    // Set before the coroutine starts, so a second call cannot start another one on the same
    // points. Both exits of PlayAddExp clear it. Joining works because the loop reads getExp
    // afresh on each pass.
    addingExp = true;
    StartCoroutine(PlayAddExp());
}

bool SeasonBattlePassUI::TakePointGuide() {
    GuideMgr* guide = GuideMgr::Instance();
    if (!guide || guide->CurrentGuideId != kPointGuide) return false;
    guide->CloseGuide();
    return true;
}

bool SeasonBattlePassUI::AddOneExp() { return seasonPass && seasonPass->AddExp(1); }

void SeasonBattlePassUI::SaveRecord() { ActivityScreens::MarkDirty(SyncDataKind::BattlePassData); }

const char* SeasonBattlePassUI::SkipWindow() const { return "BattlePassUI/BattlePassSkipLevelUI"; }

std::string SeasonBattlePassUI::PremiumWindow() const { return passInfo ? passInfo->premuimUI : std::string(); }

engine::Routine SeasonBattlePassUI::PlayAddExp() {
    if (addExpObj) addExpObj->SetActive(true);
    // The guide that started the points ends as the bar starts to fill.
    if (TakePointGuide())
        co_await engine::WaitForSeconds(0.0f);
    else
        co_await engine::WaitForSeconds(kPointWait);
    const int maxLevel = topLevel_;
    SeasonBattlePassItemUI* row = ShownRow(passData->level);
    // The top level is not in the list, so its fixed row steps in: with a top level of 30 this
    // happens at level 29.
    if (!row && passData->level + 1 == maxLevel) row = defaultBPItemUI.get();
    if (!row) {
        // With no row to animate the points stay in getExp, and clearing the flag lets a later
        // start try again.
        addingExp = false;
        co_return;
    }
    // Plays the filling sound once per stretch: on the first point and again on the first point
    // after each level gained.
    bool chime = true;
    while (passData->getExp > 0 && !passData->isFinish) {
        if (chime) ActivityScreens::PlaySound("progress_UP1");
        chime = false;
        if (AddOneExp()) {
            // AddOneExp has already changed the record, so the full bar is drawn from expLevel_
            // and held for the pause. After it, the bar shows the experience the record now has.
            SetProgress(expLevel_, expLevel_);
            if (levelTxt) levelTxt->SetText(engine::Format("Lv.{0}", passData->level));
            row->UpdateInfo();
            row->ShowLevelUp();
            ActivityScreens::PlaySound("progress_UP");
            // Moves on to the next row before the pause, so UpdateLevel below works on the new
            // row. If that row is not shown, the current one is kept. From one level below the top
            // onwards the fixed row takes over.
            if (passData->level + 1 < maxLevel) {
                if (SeasonBattlePassItemUI* next = ShownRow(passData->level)) row = next;
                if (mBPListView) mBPListView->SetSnapTargetItemIndex(passData->level);
            } else if (defaultBPItemUI) {
                row = defaultBPItemUI.get();
            }
            chime = true;
            co_await engine::WaitForSeconds(kLevelUpPause);
        }
        SetProgress(passData->exp, expLevel_);
        row->UpdateLevel();
        passData->getExp -= 1;
        co_await engine::WaitForSeconds(kPointStep);
    }
    EndAddExp();
}

void SeasonBattlePassUI::EndAddExp() {
    if (mBPListView) mBPListView->StopSnap();
    // The loop also ends when the pass is finished, and points left over then are dropped here,
    // before the record is saved.
    passData->getExp = 0;
    SaveRecord();
    RefreshHeader();
    if (addExpObj) addExpObj->SetActive(false);
    // At the top level the index may lie past the list, as that level has no item in it; ScrollTo
    // clamps it to the last row.
    if (passData->level == topLevel_) ScrollTo(passData->level);
    // Cleared before AfterPoints, so that a derived screen's step there can start the animation
    // again.
    addingExp = false;
    AfterPoints();
}

void SeasonBattlePassUI::AfterPoints() {
    // Goes on only in a visit that showed the dialogue, and only while the claim guide is
    // unfinished. Clearing guidePending below keeps later points of the same visit from showing
    // the guide again.
    if (!guidePending || GuideFinished(kClaimGuide)) return;
    if (mBPListView) mBPListView->SetScrollEnabled(false);
    guidePending = false;
    ScrollTo(0); // the hand goes to the first row's claim, which must lie inside the list's view
    if (GuideMgr* guide = GuideMgr::Instance()) guide->ShowGuide(kClaimGuide);
}

void SeasonBattlePassUI::OnEvent(GameEventId id, const std::any& arg) {
    UIObject::OnEvent(id, arg);
    if (!bound_) return;
    if (id == GameEventId::GUIDE_END && mBPListView) mBPListView->SetScrollEnabled(true);
    if (id == GameEventId::BATTLEPASS_SKIPLEVEL) {
        RefreshHeader();
        // The scroll comes before the animation, because PlayAddExp gives up when the row at index
        // level is not shown and the fixed row does not apply.
        ScrollTo(passData->level - 2);
        StartAddExp();
    }
    if (id == GameEventId::BATTLEPASS_PREMUIM) {
        RefreshHeader();
        // Only shown items have a row object to update; the others are set up by ProvideRow when
        // they come into range. The fixed row is not part of the list and gets its own call.
        for (int i = 0; mBPListView && i < mBPListView->shownItemCount(); ++i)
            if (auto* item = mBPListView->GetShownItemByIndex(i))
                if (auto* row = item->GetComponent<SeasonBattlePassItemUI>()) row->ShowPremuim();
        if (defaultBPItemUI) defaultBPItemUI->ShowPremuim();
    }
}

void SeasonBattlePassUI::OnCloseBtnClick() {
    if (ActivityScreens::GetStat(StatKey::PartFinish) == 3)
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("brick_guide_click", {{"type", "4"}});
    CloseScreen();
}

void SeasonBattlePassUI::OnHelpBtnClick() {
    if (uiAnimator && uiAnimator->HasState("BattlePassUIHelp")) uiAnimator->Play("BattlePassUIHelp");
}

void SeasonBattlePassUI::OnHelpCloseBtnClick() {
    if (uiAnimator && uiAnimator->HasState("BattlePassUIHelpClose")) uiAnimator->Play("BattlePassUIHelpClose");
}

void SeasonBattlePassUI::OnSkipBtnClick() {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open(SkipWindow());
}

// The window name comes from the season row, so the button does nothing when there is no row or
// the name is empty.
void SeasonBattlePassUI::OnPremuimBtnClick() {
    const std::string premium = PremiumWindow();
    if (UIMgr* windows = UIMgr::Instance(); windows && !premium.empty()) windows->Open(premium);
}

// buildRow is called for the list's template and for the fixed row, so both look alike. It has to
// put a SeasonBattlePassItemUI on the object, since GetComponent looks for one there.
void SeasonBattlePassUI::BuildFrame(engine::GameObject& root, SeasonBattlePassUI& frame,
                                    void (*buildRow)(engine::GameObject&)) {
    using UI::WindowBuilder;
    SeasonBattlePassUI* window = &frame;
    window->uiAnimator = root.AddComponent<engine::Animator>();
    auto* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1800}, engine::Color::white());
    engine::Transform* at = panel->transform();
    window->levelTxt = WindowBuilder::Label("Level", at, {-350, 820}, {200, 70}, 44);
    window->progressTxt = WindowBuilder::Label("Progress", at, {0, 820}, {300, 70}, 40);
    window->progressImg = WindowBuilder::Panel("ProgressFill", at, {0, 760}, {500, 30}, engine::Color::green());
    window->timeTxt = WindowBuilder::Label("Time", at, {300, 760}, {300, 60}, 36);
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", at, {440, 840}, {100, 100}, "X");
    window->helpBtn = WindowBuilder::TextButton("HelpBtn", at, {-440, 840}, {100, 100}, "?");
    window->helpCloseBtn = WindowBuilder::TextButton("HelpCloseBtn", at, {-440, 720}, {100, 80}, "OK");
    window->skipBtn = WindowBuilder::TextButton("SkipBtn", at, {-250, -820}, {300, 100}, "Skip");
    window->premuimBtn = WindowBuilder::TextButton("PremuimBtn", at, {250, -820}, {300, 100}, "Premium");
    window->addExpObj = WindowBuilder::Label("AddExp", at, {0, 680}, {300, 60}, 36, "+")->gameObject();
    window->addExpObj->SetActive(false);
    // The list ends above the fixed row of the last level.
    engine::ui::LoopListView* list = ListViewBuilder::List("BPList", at, {0, 130}, {950, 1040});
    buildRow(*ListViewBuilder::ItemTemplate(*list, window->RowTemplate(), kRowHeight));
    window->mBPListView = list;
    // With centred rects the fixed row's top edge is at -650 + 130 = -520, below the list's lower
    // edge at 130 - 520 = -390.
    auto* fixed = WindowBuilder::Rect("DefaultBPItem", at, {0, -650}, {950, kRowHeight});
    buildRow(*fixed->gameObject());
    window->defaultBPItemUI = fixed->gameObject()->GetComponent<SeasonBattlePassItemUI>();
}

} // namespace Game
