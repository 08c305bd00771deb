/*
 * Keeps the daily activity's saved record in step with the calendar and pays out its rewards. Init
 * and the day refresh pick the table row that today falls into, and a change of row resets the
 * record and redraws the main screen. AddPoints raises both the stage's total and the count of
 * points not yet shown; the panel and ClaimRewards work from the difference between the two. The
 * record belongs to the player's data and is only pointed to here, so changes to it are followed
 * by MarkDirty.
 */
#include "game/activities/DailyActivity.h"

#include "engine/text/TimeSpan.h"
#include "game/activities/DailyActiveProgressUI.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/types/EntranceType.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <string>

namespace Game {

namespace {

// Server time decides the day; the device clock stands in when there is no ServerTimeMgr.
engine::DateTime UtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

DailyActivityData* SavedRecord() {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data ? data->activityData.dailyActivityData.get() : nullptr;
}

} // namespace

void DailyActivity::MarkDirty() {
    if (PlayerMgr* player = PlayerMgr::Instance()) player->MarkDirty(SyncDataKind::DailyActivityData);
}

void DailyActivity::RefreshMainScreen(bool stageStarted) {
    UIMgr* windows = UIMgr::Instance();
    if (!windows || !windows->FindEntry("MainUI")) return;
    windows->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::Undefine);
    if (!stageStarted) return;
    if (auto* bar = engine::FindObjectOfType<DailyActiveProgressUI>(true)) bar->Init();
}

engine::DateTime DailyActivity::GetEndTime() const { return record ? record->endTime : engine::DateTime::MinValue; }

// A full track does not count as completed while lastAdded is above 0, which leaves the progress
// bar time to show the last point.
bool DailyActivity::IsCompleted() const { return lastAdded <= 0 && record && record->isFinish; }

void DailyActivity::Init(const ActivityInfo& info) {
    ActivityBase::Init(info);
    activityType = ActivityType::DailyActivity;
    // The record has to be set before SelectStage, since StartStage does nothing without one.
    record = SavedRecord();
    SelectStage(info.activityID);
}

void DailyActivity::OnDayRefresh() {
    if (activityInfo) SelectStage(activityInfo->activityID);
}

void DailyActivity::OnEnd() {
    if (!record) return;
    // With the id at 0, a later StartStage of the same row is not taken for the current stage and
    // resets the record. The closed flag makes AddPoints refuse points meanwhile.
    record->id = 0;
    record->isOpen = false;
    RefreshMainScreen(false);
    MarkDirty();
}

void DailyActivity::SelectStage(std::int32_t activityId) {
    TableMgr* tables = TableMgr::Instance();
    if (!activityInfo || !tables) return;
    // Counts the running day from 1. Started 2.5 days ago, this is day 3; with rows of 2 and 3
    // days the first leaves 1, the second leaves -2, so the second row starts, dated 2 days after
    // the activity's start. The rows are walked in table order, and a day past the last one
    // changes nothing.
    std::int64_t days = static_cast<std::int64_t>((UtcNow() - activityInfo->startTime).TotalDays()) + 1;
    engine::DateTime date = activityInfo->startTime;
    for (const DailyActivity_TableItem* row : tables->dailyActivityTable.Items()) {
        if (row->activityID != activityId) continue;
        days -= row->castDays;
        if (days <= 0) {
            StartStage(row->id, date);
            return;
        }
        date = date.AddDays(row->castDays);
    }
}

void DailyActivity::StartStage(std::int32_t rowId, const engine::DateTime& date) {
    TableMgr* tables = TableMgr::Instance();
    // The early return on an unchanged id is what keeps progress: the day refresh comes through
    // here on every day of a stage that lasts several.
    if (!record || rowId == record->id) return;
    const DailyActivity_TableItem* row = tables ? tables->dailyActivityTable.GetItemByID(rowId) : nullptr;
    if (!row) return;
    record->id = rowId;
    record->endTime = date.Date().AddDays(row->castDays);
    record->isOpen = true;
    record->stageCount = 0;
    record->addCount = 0;
    record->rewardPosList.clear();
    record->isFinish = false;
    lastAdded = 0;
    MarkDirty();
    // Comes after the reset because the bar's Init reads the record and lastAdded at once.
    RefreshMainScreen(true);
}

const DailyActivity_TableItem* DailyActivity::StageRow() const {
    TableMgr* tables = TableMgr::Instance();
    return record && tables ? tables->dailyActivityTable.GetItemByID(record->id) : nullptr;
}

bool DailyActivity::AddPoints(int points) {
    if (!record || !record->isOpen || record->isFinish) return false;
    const DailyActivity_TableItem* row = StageRow();
    if (!row || record->stageCount >= row->maxCount) return false;
    // stageCount is the total on the track, while addCount holds the points the panel has still to
    // play and is counted down there. lastAdded takes the whole addCount, not just these points.
    record->stageCount += points;
    record->addCount += points;
    lastAdded = record->addCount;
    MarkDirty();
    return true;
}

std::optional<RewardItem> DailyActivity::GetRewardAt(std::int32_t step) const {
    const DailyActivity_TableItem* row = StageRow();
    if (!row) return std::nullopt;
    // The row's two lists run in parallel: the position of the step in rewardPosList is the index
    // of its reward in rewardList. A step whose entry has no partner in rewardList counts as
    // having no reward.
    const auto found = std::find(row->rewardPosList.begin(), row->rewardPosList.end(), step);
    const std::size_t index = static_cast<std::size_t>(found - row->rewardPosList.begin());
    if (found == row->rewardPosList.end() || index >= row->rewardList.size()) return std::nullopt;
    return row->rewardList[index];
}

bool DailyActivity::IsRewardClaimed(std::int32_t step) const {
    // The record's rewardPosList holds the steps already claimed, unlike the row's list of the
    // same name, which holds the steps that carry a reward.
    return record &&
           std::find(record->rewardPosList.begin(), record->rewardPosList.end(), step) != record->rewardPosList.end();
}

std::vector<RewardItem> DailyActivity::ClaimRewards(bool tripled, std::optional<std::int32_t> lastStep) {
    std::vector<RewardItem> granted;
    const DailyActivity_TableItem* row = StageRow();
    if (!row) return granted;
    const std::int32_t last = std::min(record->stageCount, lastStep.value_or(record->stageCount));
    // Starts at the last step already shown: with a stageCount of 7 and an addCount of 2 it covers
    // 5 to 7, or 5 to 6 with a lastStep of 6. addCount is left to the caller.
    for (std::int32_t step = record->stageCount - record->addCount; step <= last; ++step) {
        std::optional<RewardItem> reward = IsRewardClaimed(step) ? std::nullopt : GetRewardAt(step);
        if (!reward) continue;
        // Changes the copy that GetRewardAt returned, so the table's own count stays as it is.
        if (tripled) reward->count *= 3;
        granted.push_back(*reward);
        // Remembering the step makes a repeated call skip it, so overlapping ranges do not pay
        // twice.
        record->rewardPosList.push_back(step);
    }
    if (!granted.empty()) {
        if (PlayerMgr* player = PlayerMgr::Instance())
            for (const RewardItem& reward : granted)
                player->AddReward(reward.itemType, reward.count, RewardSource::DailyActivity, false);
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent("event_daily_activity", {{"S_id", std::to_string(row->activityID)},
                                                            {"number", std::to_string(record->id)},
                                                            {"type", std::to_string(record->stageCount)}});
    }
    // Set even when nothing was granted; from here on AddPoints refuses further points.
    if (record->stageCount >= row->maxCount) record->isFinish = true;
    MarkDirty();
    return granted;
}

} // namespace Game
