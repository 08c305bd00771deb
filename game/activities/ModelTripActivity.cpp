/*
 * Turns the time since the activity's start into a stage row and keeps that stage's progress in
 * the saved record. Init borrows the record and then picks the row; AddPoints raises the total and
 * the pending count together, and ClaimNewPieceRewards later pays for the pending pieces and
 * clears them. The stage row is looked up by the saved id on every use, so changing that id
 * switches the stage for all the methods here.
 */
#include "game/activities/ModelTripActivity.h"

#include "engine/text/Format.h"
#include "game/activities/ActivityScreens.h"
#include "game/core/reports/AnalyticsReports.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/ModelTripSaveData.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/ModelTrip_TableItem.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <vector>

namespace Game {

namespace {

// Server time is preferred, and the device clock stands in only while there is no ServerTimeMgr.
engine::DateTime UtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

// The result is a borrowed pointer into the player's data, null while no player or data is there;
// callers must not delete it.
ModelTripSaveData* SavedRecord() {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data ? data->activityData.modelTripData.get() : nullptr;
}

} // namespace

void ModelTripActivity::MarkDirty() { ActivityScreens::MarkDirty(SyncDataKind::ModelTripData); }

engine::DateTime ModelTripActivity::GetEndTime() const {
    return tripData ? tripData->endTime : engine::DateTime::MinValue;
}

bool ModelTripActivity::IsCompleted() const { return tripData && tripData->isFinish; }

void ModelTripActivity::Init(const ActivityInfo& info) {
    ActivityBase::Init(info);
    activityType = ActivityType::ModelTrip;
    // The record has to be in place before the row is selected, because BeginRow gives up without
    // one.
    tripData = SavedRecord();
    SelectCurrentRow(info.activityID);
}

ModelTrip_TableItem* ModelTripActivity::StageRow() const {
    TableMgr* tables = TableMgr::Instance();
    return tripData && tables ? tables->modelTripTable.GetItemByID(tripData->id) : nullptr;
}

std::string ModelTripActivity::GetTokenIcon() const {
    const ModelTrip_TableItem* row = StageRow();
    return row ? engine::Format("UI_Puzzle0{0}", row->token) : "";
}

std::string ModelTripActivity::GetUIName() const {
    const ModelTrip_TableItem* row = StageRow();
    return row ? row->ui : "";
}

// Walks the activity's rows in table order, using up the day number by each row's castDays. With
// rows of 3 and 4 days and 4.5 days gone, k starts at 5, the first row leaves 2, and the second
// brings it to -2, so that row begins at start + 3 days. Past the last row it asks for row id 0,
// which changes nothing unless the table has such a row.
bool ModelTripActivity::SelectCurrentRow(std::int32_t activityId) {
    TableMgr* tables = TableMgr::Instance();
    if (!activityInfo || !tables) return false;
    std::int64_t k = static_cast<std::int64_t>((UtcNow() - activityInfo->startTime).TotalDays()) + 1;
    engine::DateTime date = activityInfo->startTime;
    for (const ModelTrip_TableItem* row : tables->modelTripTable.Items()) {
        if (row->activityID != activityId) continue;
        k -= row->castDays;
        if (k <= 0) return BeginRow(row->id, date);
        date = date.AddDays(row->castDays);
    }
    return BeginRow(0, date);
}

bool ModelTripActivity::BeginRow(std::int32_t rowId, const engine::DateTime& stageStart) {
    TableMgr* tables = TableMgr::Instance();
    // Selecting the stage that is already saved must change nothing, or each Init would wipe the
    // pieces collected so far.
    if (!tripData || tripData->id == rowId) return false;
    const ModelTrip_TableItem* row = tables ? tables->modelTripTable.GetItemByID(rowId) : nullptr;
    if (!row) return false;
    tripData->id = rowId;
    tripData->modelCount = 0;
    tripData->addCount = 0;
    // The end is counted from midnight of the stage's first day: a start on the 1st at 10:00 with
    // castDays 3 ends on the 4th at 00:00.
    tripData->endTime = stageStart.Date().AddDays(row->castDays);
    tripData->isOpen = true;
    tripData->rewardPosList.clear();
    tripData->isFinish = false;
    ActivityScreens::SetStat(StatKey::ModelTripPartFinish, 0);
    MarkDirty();
    ActivityScreens::RefreshMainScreen(EntranceType::ModelTrip);
    // An open puzzle window still holds the previous stage's row, so it is closed rather than
    // refreshed.
    ActivityScreens::CloseWindow(kWindow);
    return true;
}

void ModelTripActivity::OnEnd() {
    if (!tripData) return;
    // With id 0, a later BeginRow for any other row counts as a new stage; the counters stay as
    // they are until then.
    tripData->id = 0;
    tripData->isOpen = false;
    ActivityScreens::RefreshMainScreen();
    ActivityScreens::CloseWindow(kWindow);
    MarkDirty();
}

bool ModelTripActivity::TryAutoPopup() {
    UIMgr* windows = UIMgr::Instance();
    if (!tripData || !tripData->isOpen || tripData->addCount <= 0 || !windows) return false;
    windows->Open(kWindow);
    return true;
}

bool ModelTripActivity::AddPoints(int points) {
    if (!tripData || !tripData->isOpen || tripData->isFinish) return false;
    const ModelTrip_TableItem* row = StageRow();
    if (!row || tripData->modelCount >= row->maxCount) return false;
    // Both counters grow by the same amount, so the pending pieces are the last addCount of
    // modelCount, which is the range the claim walks.
    tripData->modelCount += points;
    tripData->addCount += points;
    MarkDirty();
    return true;
}

// Positions and rewards are paired by index: with rewardPosList {4, 8}, position 8 gives
// rewardList[1], and position 5 gives nothing.
std::optional<RewardItem> ModelTripActivity::GetPieceReward(std::int32_t position) const {
    const ModelTrip_TableItem* row = StageRow();
    if (!row) return std::nullopt;
    const auto found = std::find(row->rewardPosList.begin(), row->rewardPosList.end(), position);
    const auto index = static_cast<std::size_t>(found - row->rewardPosList.begin());
    // A reward list shorter than its positions leaves the extra positions without a reward.
    if (found == row->rewardPosList.end() || index >= row->rewardList.size()) return std::nullopt;
    return row->rewardList[index];
}

bool ModelTripActivity::IsPieceClaimed(std::int32_t position) const {
    return tripData && std::find(tripData->rewardPosList.begin(), tripData->rewardPosList.end(), position) !=
                           tripData->rewardPosList.end();
}

void ModelTripActivity::ClaimNewPieceRewards() {
    const ModelTrip_TableItem* row = StageRow();
    // A row is found only through tripData, so this check also covers a null record.
    if (!row || tripData->addCount <= 0) return;
    std::vector<RewardItem> batch;
    // Piece numbers start at 1: modelCount 7 with addCount 3 visits 5, 6 and 7.
    for (std::int32_t p = tripData->modelCount - tripData->addCount + 1; p <= tripData->modelCount; ++p) {
        std::optional<RewardItem> reward = GetPieceReward(p);
        if (!reward) continue;
        batch.push_back(*reward);
        tripData->rewardPosList.push_back(p);
    }
    if (!batch.empty()) {
        if (PlayerMgr* player = PlayerMgr::Instance())
            for (const RewardItem& reward : batch)
                player->AddReward(reward.itemType, reward.count, RewardSource::ModelTrip, false);
        if (AnalyticsReports* analytics = AnalyticsReports::Get())
            analytics->ReportEvent(
                "event_threeday",
                {{"S_id", std::to_string(row->activityID)},
                 {"number", std::to_string(tripData->id)},
                 {"num_model", std::to_string(tripData->modelCount)},
                 {"num_part", std::to_string(ActivityScreens::GetStat(StatKey::ModelTripPartFinish))}});
    }
    // Pending pieces are cleared even when none carried a reward; otherwise TryAutoPopup would
    // keep opening the window for them.
    tripData->addCount = 0;
    if (tripData->modelCount >= row->maxCount) tripData->isFinish = true;
    MarkDirty();
}

} // namespace Game
