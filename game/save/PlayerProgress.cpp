/*
 * Runs the player's progression on top of the records held by PlayerData. OpenSet creates the set
 * and stage records, EnterSet makes them current, and each built part comes in through FinishPart,
 * which passes the last part on to CompleteModel. A first completion can finish the theme and then
 * the chapter, and through CheckChapterAdvance it can unlock the next chapter's themes. Two
 * running counters, sets unlocked and sets finished, decide when that happens. FinishPart and
 * CompleteModel also fill one shared FinishSessionState describing the last result. Most mutators
 * save the record they changed and report to statistics, events and analytics.
 */
#include "game/save/PlayerProgress.h"

#include "game/core/ContentLimits.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/NetReachabilityMgr.h"
#include "game/save/PlayerEvents.h"
#include "game/save/PlayerMgr.h"
#include "game/save/PowerMgr.h"
#include "game/save/RunningActivities.h"
#include "game/save/ThemeSetIndex.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

namespace {

TableMgr* Tables() { return TableMgr::Instance(); }
AnalyticsReports* Analytics() { return AnalyticsReports::Get(); }

// The three row helpers fold missing tables into a null result, so callers need one pointer test
// to cover both cases.
const Set_TableItem* SetRow(std::int32_t id) { return Tables() ? Tables()->setTable.GetItemByID(id) : nullptr; }
const Model_TableItem* ModelRow(std::int32_t id) { return Tables() ? Tables()->modelTable.GetItemByID(id) : nullptr; }
const Theme_TableItem* ThemeRow(std::int32_t id) { return Tables() ? Tables()->themeTable.GetItemByID(id) : nullptr; }

// False means the points were not added, either because there is no activities object or because
// it refused them. Callers use the result to decide whether to show a gain in the finish state.
bool AddPoints(ActivityType type, std::int32_t points) {
    RunningActivities* activities = RunningActivities::Get();
    return activities && activities->AddPoints(type, points);
}

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// One and a half likes per experience point, with the fraction cut off: 10 gives 15, and 5 gives
// 7.5, stored as 7.
std::int32_t Likes(std::int32_t exp) { return static_cast<std::int32_t>(static_cast<float>(exp) * 1.5f); }

// How many records of a player-model map pass `test`.
template <class Records, class Test>
std::int32_t CountRecords(const Records& records, Test test) {
    // The test receives the record itself, so every mapped pointer is dereferenced without a check
    // and the maps must hold no null records.
    return static_cast<std::int32_t>(
        std::count_if(records.begin(), records.end(), [&test](const auto& entry) { return test(*entry.second); }));
}

} // namespace

void PlayerProgress::GrantLikes(std::int32_t likes, RewardSource source) {
    player.AddReward(ItemType::LIKE, likes, source, false);
}

SetData* PlayerProgress::GetSetData(std::int32_t setId) const {
    PlayerData* data = player.GetPlayerData();
    return data ? data->GetOrLoadSetData(setId) : nullptr;
}

StageData* PlayerProgress::GetStageData(std::int32_t modelId) const {
    PlayerData* data = player.GetPlayerData();
    return data ? data->GetOrLoadStageData(modelId) : nullptr;
}

// All lookups are checked before the first change, so a refusal leaves the player's data
// untouched. The stage record is keyed by the model id and the set record by the set id, which is
// why both ids are needed here.
bool PlayerProgress::OpenSet(std::int32_t setId) {
    PlayerData* data = player.GetPlayerData();
    const Set_TableItem* set = SetRow(setId);
    const Model_TableItem* model = set ? ModelRow(set->model) : nullptr;
    if (!data || !model || model->model.empty()) return false;
    if (!Contains(data->openSets, setId)) data->openSets.push_back(setId);
    UnlockStage(model->id);
    SetData* record = data->GetOrLoadSetData(setId);
    if (!record) {
        auto created = std::make_unique<SetData>();
        // The raw pointer is taken before the move, because the unique_ptr is empty once the map
        // owns the record.
        record = created.get();
        data->setDatas.Set(setId, std::move(created));
    }
    record->setID = setId;
    record->isUnlock = true;
    // Has an effect only if UnlockTheme has already created the theme's record; opening a set does
    // not create one.
    MarkThemeUnlocked(model->theme);
    player.AddStat(StatKey::SetGet);
    player.MarkDirty(SyncDataKind::OpenSet);
    data->SaveSetData(setId);
    if (ThemeSetIndex* themeSets = ThemeSetIndex::Get()) themeSets->RemoveObtainableSet(setId);
    PlayerEvents::SendWindowEvent(GameEventId::SET);
    if (AnalyticsReports* analytics = Analytics()) {
        if (const Theme_TableItem* theme = ThemeRow(model->theme)) {
            analytics->ReportSeries(2, theme->id);
            analytics->ReportChapter(2, theme->chapter);
        }
        analytics->ReportSet(1, model->id);
    }
    return true;
}

void PlayerProgress::UnlockStage(std::int32_t modelId) {
    PlayerData* data = player.GetPlayerData();
    if (!data) return;
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!stage) {
        auto created = std::make_unique<StageData>();
        stage = created.get();
        data->stageDatas.Set(modelId, std::move(created));
    }
    stage->modelID = modelId;
    stage->isUnlock = true;
    // Stamped on every call, so unlocking an existing record again replaces its earlier time.
    stage->getTime = engine::DateTime::Now();
    data->SaveStageData(modelId);
}

// Needs a set record, and then a stage record for its model, both of which OpenSet creates. The
// returned model id doubles as the success flag, with 0 meaning refusal.
std::int32_t PlayerProgress::EnterSet(std::int32_t setId, std::int32_t) {
    PlayerData* data = player.GetPlayerData();
    const Set_TableItem* set = SetRow(setId);
    const Model_TableItem* model = set ? ModelRow(set->model) : nullptr;
    if (!data || !model || !data->GetOrLoadSetData(setId)) return 0;
    player.SetCurModelID(model->id);
    data->SetCurSetID(setId);
    StageData* stage = data->GetOrLoadStageData(model->id);
    if (!stage) return 0;
    stage->enterTimes += 1;
    // Finishing the last part leaves stageID equal to the number of parts. With 4 parts the valid
    // positions are 0 to 3, so a stored 4 starts over at 0 and the model can be built again.
    if (stage->stageID >= model->stage()) stage->stageID = 0;
    // Tested after the increment, so 1 means this is the first entry and the report is not
    // repeated on later ones.
    if (stage->enterTimes == 1)
        if (AnalyticsReports* analytics = Analytics()) analytics->ReportSet(2, model->id);
    MarkThemeStarted(model->theme);
    player.AddStat(StatKey::PartStart);
    // Positions are stored from 0 but reported from 1, hence the added one.
    if (AnalyticsReports* analytics = Analytics())
        analytics->ReportGameplayProgress(1, model->id, stage->stageID + 1, 0, 1, 0, 0);
    data->SaveStageData(model->id);
    return model->id;
}

// Requires a current model and set, which EnterSet establishes. All records and rows are fetched
// up front, so a missing one ends the call before anything is changed. The finish state is reset
// and then filled step by step, partly by CompleteModel, before PartFinished is raised, so
// listeners find the complete result.
void PlayerProgress::FinishPart(std::int32_t nextPart, std::int32_t exp) {
    PlayerData* data = player.GetPlayerData();
    const std::int32_t modelId = player.GetCurModelID();
    if (!data || modelId < 1) return;
    const std::int32_t setId = data->curSetID;
    SetData* set = data->GetOrLoadSetData(setId);
    const Model_TableItem* model = ModelRow(modelId);
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!set || !SetRow(setId) || !model || !stage) return;

    if (PowerMgr* power = PowerMgr::Instance()) power->RegenPower(false);
    FinishSessionState& finishState = player.GetFinishSessionState();
    stage->stageID = nextPart;
    stage->maxWaves = 0;
    stage->finishWaves = 0;
    // Unlike stage->stageID, which is overwritten with the position in the model, this one counts
    // parts across rebuilds. After building a 4-part model twice, it has grown by 8 while the
    // stage position is back at 4.
    set->stageID += 1;
    finishState.Reset();
    data->ClearStageRecord();
    // Experience is paid only until the set is first finished. This has to come before
    // CompleteModel, which sets isFinish, or the last part of a first build would earn none. Likes
    // are granted on rebuilds too.
    if (!set->isFinish) {
        finishState.levelUp = player.AddPlayerExp(exp);
        finishState.expGained = exp;
        engine::Debug::Log("AddPlayerExp " + std::to_string(exp));
    }
    const std::int32_t likes = Likes(exp);
    GrantLikes(likes, RewardSource::FinishModel);
    finishState.likeGained = likes;
    PlayerEvents::TaskEvent(TaskEventType::Collect_Like, likes);
    AddPoints(ActivityType::DailyActivity, 1);
    // The gain is recorded only if the points were accepted, so the result does not show coins
    // that were not given.
    if (AddPoints(ActivityType::BattlePass, 10)) finishState.bpCoinGained = 10;
    finishState.setID = setId;
    finishState.modelID = modelId;
    finishState.stageID = set->stageID;
    finishState.setFinished = set->isFinish;
    // Must be read before CompleteModel raises maxPassTimes; afterwards a first completion would
    // look like a repeat.
    if (stage->maxPassTimes < 1) finishState.modelFinishedBefore = false;
    // nextPart is the position after the part just built. In a 4-part model, 3 means one part is
    // left and 4 means the model is complete.
    if (stage->stageID >= model->stage()) CompleteModel(*stage, *set, modelId, model->theme);

    player.AddStat(StatKey::PartFinish);
    RunningActivities* activities = RunningActivities::Get();
    if (activities && activities->IsActivityRunning(ActivityType::ModelTrip))
        player.AddStat(StatKey::ModelTripPartFinish);
    PlayerEvents::PartFinished.Raise();
    PlayerEvents::TaskEvent(TaskEventType::Finish_Part, 1);
    ReportRankingLikes(likes, modelId);
    player.UnlockModulesByProgress();
    // Compares for equality after the statistic was raised above, so the tutorial events go out on
    // the third part and not on later ones.
    if (player.GetStat(StatKey::PartFinish) == 3) {
        PlayerEvents::Attribute("af_tutorial_completion", "3");
        if (AnalyticsReports* analytics = Analytics())
            analytics->ReportMobileEvent("tutorial_complete", {{"tutorial_complete", "3"}});
    }
    // Saved last, because CompleteModel changes both records through references and relies on this
    // call to store them.
    data->SaveStageData(modelId);
    data->SaveSetData(setId);
}

// Called from FinishPart once the last part is built. It runs on every completion, but the
// one-time rewards and counters sit behind the isFinish test. The caller must have checked the
// player data and must save both records afterwards.
void PlayerProgress::CompleteModel(StageData& stage, SetData& set, std::int32_t modelId, std::int32_t themeId) {
    PlayerData* data = player.GetPlayerData();
    FinishSessionState& finishState = player.GetFinishSessionState();
    stage.finish = true;
    stage.maxPassTimes += 1;
    stage.finishTime = engine::DateTime::Now();
    set.modelIndex += 1;
    // First completion only. The flag is set at once, so a rebuild skips the key, the theme check,
    // the chapter counter and the activity point.
    if (!set.isFinish) {
        set.isFinish = true;
        ThemeSetIndex* themeSets = ThemeSetIndex::Get();
        finishState.themeCompleted = themeSets && themeSets->IsThemeAllSetsOwned(themeId);
        if (finishState.themeCompleted) FinishTheme(themeId);
        player.AddReward(ItemType::KEY, 1, RewardSource::FinishModel, false);
        finishState.keyGained = 1;
        // Only sets of chapter themes move the chapter counter; others still give the key. The
        // counter is raised before the check so that the set just finished counts towards the
        // threshold.
        if (themeSets && themeSets->IsSetInChapterTheme(data->curSetID)) {
            data->SetThemeFinishSetCount(data->themeFinishSetCount + 1);
            CheckChapterAdvance();
        }
        if (AddPoints(ActivityType::ModelTrip, 1)) finishState.puzzleCoinGained = 1;
        player.AddStat(StatKey::SetEnd);
        if (AnalyticsReports* analytics = Analytics()) analytics->ReportSet(3, modelId);
    }
    set.maxPassTimes += 1;
    // Only the first three passes are passed on to the finish state; from the fourth on,
    // setPassCount is left as the reset made it.
    if (set.maxPassTimes <= 3) finishState.setPassCount = set.maxPassTimes;
    // FinishPart copied this flag before the completion, so it is refreshed here; otherwise a
    // first finish would be shown as unfinished.
    finishState.setFinished = set.isFinish;
    PlayerEvents::ModelCompleted.Raise(modelId);
    PlayerEvents::TaskEvent(TaskEventType::Finish_Set, 1);
}

// When online, the likes go straight to the listeners of LikesEarned. When offline, they are
// queued in the profile with their model and time. The player data is used unchecked in that
// branch, since FinishPart has already tested it.
void PlayerProgress::ReportRankingLikes(std::int32_t likes, std::int32_t modelId) {
    if (NetReachabilityMgr::IsReachable()) {
        PlayerEvents::LikesEarned.Raise(likes, modelId);
        return;
    }
    PlayerData* data = player.GetPlayerData();
    AddRankingData pending;
    pending.like = likes;
    pending.levelId = modelId;
    pending.time = GameUtils::NowUnixTime(false);
    data->playerInfo.addRankList.push_back(pending);
    // A rebuilt model earns no experience, so nothing else saves the profile with its pending like.
    player.MarkDirty(SyncDataKind::PlayerInfo);
}

// Keeps the pass and entry counts, the unlock and the light. The set record is not touched either,
// so a rebuild after a reset does not earn the first-completion rewards again.
void PlayerProgress::ResetStage(std::int32_t modelId) {
    PlayerData* data = player.GetPlayerData();
    StageData* stage = data ? data->GetOrLoadStageData(modelId) : nullptr;
    if (!stage) return;
    stage->finish = false;
    stage->stageID = 0;
    data->SaveStageData(modelId);
}

// Unlike ResetStage, this creates a missing record, but without marking it unlocked. The position
// in the model is kept; only the wave counters are cleared.
void PlayerProgress::ResetStageWaves(std::int32_t modelId) {
    PlayerData* data = player.GetPlayerData();
    if (!data) return;
    StageData* stage = data->GetOrLoadStageData(modelId);
    if (!stage) {
        auto created = std::make_unique<StageData>();
        created->modelID = modelId;
        stage = created.get();
        data->stageDatas.Set(modelId, std::move(created));
    }
    stage->maxWaves = 0;
    stage->finishWaves = 0;
    data->SaveStageData(modelId);
    data->ClearStageRecord();
}

void PlayerProgress::SaveStageRecord(std::int32_t finishedWaves, std::int32_t maxWaves) {
    if (PlayerData* data = player.GetPlayerData())
        data->SaveStageRecord(player.GetCurModelID(), maxWaves, finishedWaves);
}

// Translates the set id into its model id, because the lit flag is kept on the stage record.
void PlayerProgress::LightSetModel(std::int32_t setId) {
    const Set_TableItem* row = SetRow(setId);
    if (GetSetData(setId) && row) LightModel(row->model);
}

void PlayerProgress::LightModel(std::int32_t modelId) {
    PlayerData* data = player.GetPlayerData();
    StageData* stage = data ? data->GetOrLoadStageData(modelId) : nullptr;
    if (!stage) return;
    stage->isLight = true;
    data->SaveStageData(modelId);
}

bool PlayerProgress::IsStageFinished(std::int32_t modelId) const {
    const StageData* stage = GetStageData(modelId);
    return stage && stage->finish;
}

bool PlayerProgress::IsSetFinished(std::int32_t setId) const {
    const SetData* set = GetSetData(setId);
    return set && set->isFinish;
}

std::int32_t PlayerProgress::CountFinishedSets() const {
    const PlayerData* data = player.GetPlayerData();
    return data ? CountRecords(data->setDatas, [](const auto& record) { return record.isFinish; }) : 0;
}

std::int32_t PlayerProgress::CountFinishedStages() const {
    const PlayerData* data = player.GetPlayerData();
    return data ? CountRecords(data->stageDatas, [](const auto& record) { return record.finish; }) : 0;
}

// Looks only at records present in the map, not at the model table. With no records, or no player
// data, the answer is true.
bool PlayerProgress::AreAllStagesFinished() const {
    const PlayerData* data = player.GetPlayerData();
    if (!data) return true;
    return std::all_of(data->stageDatas.begin(), data->stageDatas.end(),
                       [](const auto& entry) { return entry.second->finish; });
}

// Walks the theme's sets from the index and loads each record as needed, stopping at the first
// finished set whose reward is still open. A set without a record is passed over.
bool PlayerProgress::HasFinishedUnclaimedSet(std::int32_t themeId) const {
    const ThemeSetIndex* themeSets = ThemeSetIndex::Get();
    const std::vector<std::int32_t>* sets = themeSets ? themeSets->GetThemeSetIds(themeId) : nullptr;
    if (!sets) return false;
    return std::any_of(sets->begin(), sets->end(), [this](std::int32_t id) {
        const SetData* set = GetSetData(id);
        return set && set->isFinish && !set->isGetReward;
    });
}

// A theme missing from the index gives false, but one with an empty set list gives true, as all_of
// does for an empty range.
bool PlayerProgress::AreAllThemeSetsOpen(std::int32_t themeId) const {
    const ThemeSetIndex* themeSets = ThemeSetIndex::Get();
    const std::vector<std::int32_t>* sets = themeSets ? themeSets->GetThemeSetIds(themeId) : nullptr;
    const PlayerData* data = player.GetPlayerData();
    if (!sets || !data) return false;
    return std::all_of(sets->begin(), sets->end(), [data](std::int32_t id) { return Contains(data->openSets, id); });
}

bool PlayerProgress::AreAllChapterSetsOpen(std::int32_t chapter) const {
    const std::vector<Theme_TableItem*>* themes = Tables() ? Tables()->themeTable.GetThemesOfChapter(chapter) : nullptr;
    if (!themes) return false;
    return std::all_of(themes->begin(), themes->end(),
                       [this](const Theme_TableItem* theme) { return AreAllThemeSetsOpen(theme->id); });
}

// ---- Themes and chapters ----

ThemeStateData* PlayerProgress::GetThemeData(std::int32_t themeId) const {
    PlayerData* data = player.GetPlayerData();
    return data ? data->GetOrLoadThemeData(themeId) : nullptr;
}

// The existing record is what makes this a one-time operation: a second call returns false and
// adds nothing to the counters. The new record is not yet marked unlocked; that happens in
// MarkThemeUnlocked when a set of the theme is opened.
bool PlayerProgress::UnlockTheme(std::int32_t themeId) {
    PlayerData* data = player.GetPlayerData();
    const Theme_TableItem* row = ThemeRow(themeId);
    if (!data || !row || data->GetOrLoadThemeData(themeId)) return false;
    auto record = std::make_unique<ThemeStateData>();
    record->themeID = themeId;
    // Themes without a positive chapter go into a separate map and stay out of the set counters,
    // so they cannot influence when the next chapter starts.
    if (row->chapter <= 0) {
        data->activtyThemeDatas.Set(themeId, std::move(record));
    } else {
        data->themeDatas.Set(themeId, std::move(record));
        // With 12 sets counted and a new theme of 6, the count becomes 18. The statistic on the
        // next line is set to that total rather than added to.
        data->SetThemeUnlockSetCount(data->themeUnlockSetCount + CountModelSets(themeId));
        player.SetStat(StatKey::SetUnlock, data->themeUnlockSetCount);
        player.AddStat(StatKey::ThemeUnlock);
        if (ThemeSetIndex* themeSets = ThemeSetIndex::Get()) themeSets->AddThemeSets(themeId);
        player.GetFinishSessionState().unlockedThemeIDs.push_back(themeId);
    }
    data->SaveThemeData(themeId);
    return true;
}

void PlayerProgress::MarkThemeUnlocked(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme || theme->isUnlock) return;
    theme->isUnlock = true;
    player.GetPlayerData()->SaveThemeData(themeId);
    if (AnalyticsReports* analytics = Analytics()) analytics->ReportSeries(1, themeId);
}

void PlayerProgress::MarkThemeStarted(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme || theme->isStart) return;
    theme->isStart = true;
    player.GetPlayerData()->SaveThemeData(themeId);
    player.AddStat(StatKey::ThemeStart);
    if (AnalyticsReports* analytics = Analytics()) analytics->ReportSeries(4, themeId);
}

// The finished flag has to be set before CheckChapterFinished runs, since that check reads this
// theme's record along with the others of the chapter.
void PlayerProgress::FinishTheme(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    if (!theme) return;
    theme->isFinish = true;
    PlayerEvents::TaskEvent(TaskEventType::Finish_Theme, 1);
    player.AddStat(StatKey::ThemeEnd);
    player.GetPlayerData()->SaveThemeData(themeId);
    if (AnalyticsReports* analytics = Analytics()) analytics->ReportSeries(3, themeId);
    CheckChapterFinished(themeId);
}

// One theme that has no record or is unfinished ends the check, so the chapter is reported only
// when its last theme is completed.
void PlayerProgress::CheckChapterFinished(std::int32_t themeId) {
    const Theme_TableItem* row = ThemeRow(themeId);
    const std::vector<Theme_TableItem*>* themes =
        row && Tables() ? Tables()->themeTable.GetThemesOfChapter(row->chapter) : nullptr;
    if (!themes) return;
    for (const Theme_TableItem* theme : *themes) {
        const ThemeStateData* record = GetThemeData(theme->id);
        if (!record || !record->isFinish) return;
    }
    player.AddStat(StatKey::ChapterEnd);
    if (AnalyticsReports* analytics = Analytics()) analytics->ReportChapter(3, row->chapter);
}

bool PlayerProgress::IsThemeFinished(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isFinish;
}

bool PlayerProgress::IsThemeRewardClaimed(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isReward;
}

bool PlayerProgress::CanClaimThemeReward(std::int32_t themeId) const {
    const ThemeStateData* theme = GetThemeData(themeId);
    return theme && theme->isFinish && !theme->isReward;
}

// The isReward flag blocks a second grant and is saved right after the first. An empty reward list
// still counts as claimed: nothing is granted, and the report carries Undefine with a count of 0.
bool PlayerProgress::ClaimThemeReward(std::int32_t themeId) {
    ThemeStateData* theme = GetThemeData(themeId);
    const Theme_TableItem* row = ThemeRow(themeId);
    if (!theme || !theme->isFinish || theme->isReward || !row) return false;
    GrantThemeRewardList(&row->rewardList);
    theme->isReward = true;
    player.GetPlayerData()->SaveThemeData(themeId);
    const RewardItem first = row->rewardList.empty() ? RewardItem(ItemType::Undefine, 0) : row->rewardList.front();
    PlayerEvents::Report("brick_claim_series_reward",
                         {{"type", row->themeType == 1 ? "1" : "2"},
                          {"state", "1"},
                          {"chapter", std::to_string(row->chapter)},
                          {"series", std::to_string(themeId)},
                          {"reward", std::to_string(static_cast<std::int32_t>(first.itemType))},
                          {"number", std::to_string(first.count)},
                          {"player_level", std::to_string(player.GetPlayerLevel())}});
    return true;
}

// Only the first entry is granted and shown; further entries in the list have no effect.
void PlayerProgress::GrantThemeRewardList(const std::vector<RewardItem>* rewards) {
    if (!rewards || rewards->empty()) return;
    const RewardItem& first = rewards->front();
    player.AddReward(first.itemType, first.count, RewardSource::ThemeReward, false);
    PlayerEvents::OpenWindow("PlayerGetRewardUI", std::vector<RewardItem>{RewardItem(first.itemType, first.count)});
}

// Sets refer to their theme only through their model, so this scans the whole set table and looks
// up each model. Sets without a model row are not counted.
std::int32_t PlayerProgress::CountModelSets(std::int32_t themeId) const {
    if (!Tables()) return 0;
    std::int32_t count = 0;
    for (const Set_TableItem* set : Tables()->setTable.Items()) {
        const Model_TableItem* model = Tables()->modelTable.GetItemByID(set->model);
        if (model && model->theme == themeId) ++count;
    }
    return count;
}

// The limit and the theme list are checked before the chapter number moves, so a false result
// leaves the progress as it was. CheckChapterAdvance relies on this to keep its counters.
bool PlayerProgress::StartNextChapter() {
    PlayerData* data = player.GetPlayerData();
    if (!data || !Tables() || data->themeChapter >= ContentLimits::maxChapterId) return false;
    const std::int32_t chapter = data->themeChapter + 1;
    const std::vector<Theme_TableItem*>* themes = Tables()->themeTable.GetThemesOfChapter(chapter);
    if (!themes) return false;
    data->SetThemeChapter(chapter);
    player.AddStat(StatKey::ChapterStart);
    // Iterates over a copy of the list, so the loop does not depend on the table's own vector
    // while UnlockTheme runs. Each theme unlocked here raises the unlocked-set count.
    for (const Theme_TableItem* theme : std::vector<Theme_TableItem*>(*themes)) UnlockTheme(theme->id);
    if (AnalyticsReports* analytics = Analytics()) {
        analytics->SetSuperProperty("top_chapter", std::to_string(chapter));
        analytics->ReportChapter(1, chapter);
    }
    return true;
}

void PlayerProgress::CheckChapterAdvance() {
    PlayerData* data = player.GetPlayerData();
    if (!data || data->themeFinishSetCount <= 0) return;
    // Integer division rounds the half down: with 15 sets unlocked, 7 finished are enough. The
    // test for zero above matters when only one set is unlocked, because its half is 0.
    if (data->themeFinishSetCount < data->themeUnlockSetCount / 2) return;
    if (!StartNextChapter()) return;
    // By now StartNextChapter has added the new chapter's sets. From 15 unlocked and 7 finished, a
    // chapter of 10 sets gives 25, and removing the finished ones leaves 18. The 8 old unfinished
    // sets thus carry over, and the finished count starts again from 0.
    data->SetThemeUnlockSetCount(data->themeUnlockSetCount - data->themeFinishSetCount);
    data->SetThemeFinishSetCount(0);
    player.MarkDirty(SyncDataKind::None);
}

// Can be called repeatedly, since UnlockTheme skips themes that already have a record.
void PlayerProgress::UnlockTypedThemes() {
    if (!Tables()) return;
    for (const Theme_TableItem* row : Tables()->themeTable.Items())
        if (row->themeType > 0) UnlockTheme(row->id);
}

// Covers chapter themes only; the others are in their own map and are counted by
// CountFinishedActivityThemes.
std::int32_t PlayerProgress::CountFinishedThemes() const {
    const PlayerData* data = player.GetPlayerData();
    return data ? CountRecords(data->themeDatas, [](const auto& record) { return record.isFinish; }) : 0;
}

std::int32_t PlayerProgress::CountFinishedActivityThemes() const {
    const PlayerData* data = player.GetPlayerData();
    return data ? CountRecords(data->activtyThemeDatas, [](const auto& record) { return record.isFinish; }) : 0;
}

// Modules and guides are completed first, even if the chapter turns out to be beyond the limit and
// the rest is refused.
void PlayerProgress::CompleteUpToChapter(std::int32_t chapter) {
    for (std::int32_t id = 1; id <= 22; ++id) player.OpenModule(static_cast<ModuleId>(id));
    for (std::int32_t guide = 1; guide <= 27; ++guide) player.FinishGuide(guide);
    PlayerData* data = player.GetPlayerData();
    if (!data || !Tables() || chapter > ContentLimits::maxChapterId) return;
    std::vector<std::int32_t> themeIds;
    // Starts at the current chapter, not the first, and includes the target. From chapter 3 to 5,
    // the themes of 3, 4 and 5 are completed.
    for (std::int32_t current = data->themeChapter; current <= chapter; ++current) {
        const std::vector<Theme_TableItem*>* themes = Tables()->themeTable.GetThemesOfChapter(current);
        if (!themes) return;
        data->SetThemeChapter(current);
        for (const Theme_TableItem* theme : *themes) {
            ThemeStateData* record =
                data->themeDatas.Contains(theme->id) ? data->themeDatas.At(theme->id).get() : nullptr;
            if (!record) {
                data->themeDatas.Set(theme->id, std::make_unique<ThemeStateData>());
                record = data->themeDatas.At(theme->id).get();
            }
            *record = ThemeStateData();
            // The record was just reset to defaults, so its id must be written again before the
            // flags are set.
            record->themeID = theme->id;
            record->isUnlock = record->isFinish = record->isReward = record->isStart = true;
            themeIds.push_back(theme->id);
        }
    }
    CompleteChapterModels(themeIds);
    // Both counters are cleared before the next chapter starts, so its sets alone make up the
    // unlocked count. Clearing them afterwards would lose those sets.
    data->SetThemeFinishSetCount(0);
    data->SetThemeUnlockSetCount(0);
    StartNextChapter();
    data->playerInfo.playerRewardLv = 0;
    player.MarkDirty(SyncDataKind::All);
}

// Relies on the caller having checked the player data and tables. The model id is also used as the
// set id, so this expects the two to match for these themes.
void PlayerProgress::CompleteChapterModels(const std::vector<std::int32_t>& themeIds) {
    PlayerData* data = player.GetPlayerData();
    for (const Model_TableItem* row : Tables()->modelTable.Items()) {
        if (!Contains(themeIds, row->theme)) continue;
        const std::int32_t id = row->id;
        if (!Contains(data->openSets, id)) data->openSets.push_back(id);
        StageData* stage = data->GetOrLoadStageData(id);
        // A finished stage is skipped before the experience and likes below, so models the player
        // already built are not paid for again.
        if (stage && stage->finish) continue;
        if (!stage) {
            data->stageDatas.Set(id, std::make_unique<StageData>());
            stage = data->stageDatas.At(id).get();
        }
        stage->isUnlock = stage->finish = true;
        stage->modelID = id;
        stage->getTime = stage->finishTime = engine::DateTime::Now();
        data->SaveStageData(id);
        SetData* set = data->GetOrLoadSetData(id);
        if (!set) {
            data->setDatas.Set(id, std::make_unique<SetData>());
            set = data->setDatas.At(id).get();
        }
        set->isUnlock = set->isFinish = set->isGetReward = true;
        set->setID = id;
        data->SaveSetData(id);
        player.AddPlayerExp(row->count);
        // Uses the same conversion as a normal build: a row count of 100 gives 100 experience and
        // 150 likes.
        player.AddReward(ItemType::LIKE, Likes(row->count), RewardSource::Undefine, false);
    }
}

} // namespace Game
