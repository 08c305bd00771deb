/*
 * Runs a spin event whose reward group changes by the day and whose progress lives in the player's
 * saved SpinData. Init and OnDayRefresh call RefreshRound, which picks the group, loads its
 * rewards and starts a new round when the group changed or the saved round ran out. Within a round
 * StartSpin draws a reward id and counts the spin, and ClaimReward later turns an id into rewards.
 * SpinWheelRecord holds the slot, draw and claim rules; this class adds the limits and marks the
 * record for saving after changes.
 */
#include "game/activities/SpinActivity.h"

#include "engine/core/Debug.h"
#include "game/activities/ActivityScreens.h"
#include "game/activities/SpinWheelRecord.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerTimeMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/save/SpinData.h"
#include "game/tables/SpinInfo_TableItem.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

namespace {

// Prefers the server's clock and falls back to the device's when there is no ServerTimeMgr.
engine::DateTime UtcNow() {
    const ServerTimeMgr* time = ServerTimeMgr::Instance();
    return time ? time->UtcNow() : engine::DateTime::UtcNow();
}

SpinData* SavedRecord() {
    PlayerMgr* player = PlayerMgr::Instance();
    PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data ? data->activityData.spinData.get() : nullptr;
}

// Lets the table's lists be shorter than groupList: index 3 in a list of two gives the fallback.
template <class T>
T EntryAt(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

} // namespace

void SpinActivity::MarkDirty() { ActivityScreens::MarkDirty(SyncDataKind::SpinData); }

engine::DateTime SpinActivity::GetEndTime() const {
    return activityInfo ? activityInfo->endTime : engine::DateTime::MinValue;
}

// The cast is needed because IsFinished may store the finished flag in the record when it first
// finds the limit reached.
bool SpinActivity::IsCompleted() const { return const_cast<SpinActivity*>(this)->IsFinished(); }

void SpinActivity::Init(const ActivityInfo& info) {
    ActivityBase::Init(info);
    activityType = ActivityType::Spin;
    // The record belongs to the player's data and is only borrowed here. It can be null, so the
    // methods that use it check it first.
    spinData = SavedRecord();
    TableMgr* tables = TableMgr::Instance();
    spinInfo = tables ? tables->spinInfoTable.GetItemByID(info.activityID) : nullptr;
    if (spinInfo) RefreshRound();
}

std::string SpinActivity::GetUIName() const { return spinInfo ? spinInfo->ui : ""; }

std::string SpinActivity::GetButtonIcon() const { return spinInfo ? spinInfo->buttonIcon : ""; }

void SpinActivity::OnDayRefresh() {
    if (spinInfo && RefreshRound()) CloseWindow();
}

void SpinActivity::OpenUI(const std::any& argument) {
    if (UIMgr* windows = UIMgr::Instance(); windows && spinInfo) windows->Open(spinInfo->ui, argument);
}

void SpinActivity::CloseWindow() const {
    if (spinInfo) ActivityScreens::CloseWindow(spinInfo->ui);
}

void SpinActivity::OnEnd() {
    if (!spinData) return;
    // An id of 0 differs from any real group, so the next RefreshRound starts a new round even if
    // the old end time has not passed.
    spinData->id = 0;
    spinData->isOpen = false;
    ActivityScreens::RefreshMainScreen();
    CloseWindow();
    MarkDirty();
}

// Returns true only when a new round was started. False covers both a round that goes on and
// missing data, so callers can't tell the two apart.
bool SpinActivity::RefreshRound() {
    TableMgr* tables = TableMgr::Instance();
    if (!spinInfo || !spinData || !activityInfo || !tables) return false;
    groupIndex = 0;
    if (!spinInfo->groupList.empty()) {
        const auto days = static_cast<std::int64_t>((UtcNow() - activityInfo->startTime).TotalDays());
        const auto count = static_cast<std::int64_t>(spinInfo->groupList.size());
        // Adding count before the second modulo keeps the index in range for a start time in the
        // future. With three groups, day 7 gives 1 and day -1 gives 2.
        groupIndex = static_cast<std::size_t>(((days % count) + count) % count);
    }
    const std::int32_t group = GetRewardGroup();
    const auto* rows = tables->spinRewardTable.GetGroup(group);
    if (!rows || rows->empty()) return false;
    // Copied before the check for a running round, because the rewards are held only in memory and
    // are needed after a restart in the middle of a round too.
    roundRewards = *rows;
    // An end time of MinValue counts as not set, and such a round goes on as long as its group
    // stays the same.
    const bool roundGoesOn = spinData->endTime > UtcNow() || spinData->endTime == engine::DateTime::MinValue;
    if (spinData->id == group && roundGoesOn) return false;
    spinData->id = group;
    spinData->allBuyCount = 0;
    // The last second of the current UTC day, 23:59:59, since 24 * 3600 - 1 is 86399.
    spinData->endTime = UtcNow().Date().AddSeconds(24 * 3600 - 1);
    spinData->isOpen = true;
    // The two lists are cleared only when another spin event takes over the record. Between rounds
    // of the same event they stay, so first rewards and free spins already used still count.
    if (spinData->spinID > 0 && spinData->spinID != spinInfo->id) {
        spinData->rewardFirstList.clear();
        spinData->rewardFreeList.clear();
    }
    spinData->spinID = spinInfo->id;
    BuildRewards();
    MarkDirty();
    ActivityScreens::RefreshMainScreen(EntranceType::SeasonSpin);
    return true;
}

void SpinActivity::BuildRewards() {
    if (!spinData) return;
    SpinWheelRecord::BuildSlots(*spinData, roundRewards);
    // An open window still shows the old slots, so it is closed and opened again to read the new
    // ones.
    if (UIMgr* windows = UIMgr::Instance(); windows && spinInfo && windows->FindEntry(spinInfo->ui)) {
        windows->Close(spinInfo->ui);
        OpenUI({});
    }
    MarkDirty();
}

// Once set, the flag decides alone. Otherwise the pass over the limit is found from the number of
// ids in rewardIdList and stored.
bool SpinActivity::IsFinished() {
    if (!spinData || !spinInfo) return false;
    if (spinData->isFinish) return true;
    if (static_cast<int>(spinData->rewardIdList.size()) < spinInfo->maxCount) return false;
    spinData->isFinish = true;
    MarkDirty();
    return true;
}

bool SpinActivity::IsMaxSpins() const { return spinData && spinInfo && spinData->todatSpinCount == spinInfo->maxCount; }

// Type 1 gives a free spin while the spin count is 0. Type 2 also requires that the current group
// is not in rewardFreeList, so each group gives one at most while that list is kept. Other types
// give none.
bool SpinActivity::IsFreeSpinAvailable() const {
    if (!spinData || !spinInfo || spinData->isFinish) return false;
    switch (spinInfo->freeType) {
    case 1:
        return spinData->todatSpinCount <= 0;
    case 2:
        return spinData->todatSpinCount <= 0 && !SpinWheelRecord::Contains(spinData->rewardFreeList, spinData->id);
    default:
        return false;
    }
}

// Draws and counts but hands out nothing; the caller passes the returned id to ClaimReward. A
// return of 0 means no spin took place and the counters are unchanged.
std::int32_t SpinActivity::StartSpin(bool paid) {
    if (!spinData || !spinInfo || IsFinished()) return 0;
    const std::int32_t id = PickReward();
    if (id <= 0) return 0;
    spinData->allBuyCount += 1;
    spinData->todatSpinCount += 1;
    // Set together with the last spin: with maxCount 8 the eighth spin finishes the event, and the
    // next call returns 0 at the check above.
    if (spinData->todatSpinCount >= spinInfo->maxCount) spinData->isFinish = true;
    // Stores the group, not the reward, as IsFreeSpinAvailable looks for the group.
    if (!paid) spinData->rewardFreeList.push_back(spinData->id);
    engine::Debug::Log("StartSpin " + std::to_string(id));
    MarkDirty();
    return id;
}

std::int32_t SpinActivity::PickReward() const { return spinData ? SpinWheelRecord::Draw(*spinData, roundRewards) : 0; }

std::optional<std::vector<RewardItem>> SpinActivity::ClaimReward(std::int32_t id) {
    if (!spinData) return std::nullopt;
    std::optional<std::vector<RewardItem>> rewards = SpinWheelRecord::Claim(*spinData, id);
    // A refused claim comes back as nullopt and does not mark the record for saving.
    if (rewards) MarkDirty();
    return rewards;
}

std::int32_t SpinActivity::GetSpinCost() const { return spinInfo ? EntryAt(spinInfo->costList, groupIndex, 0) : 0; }

std::int32_t SpinActivity::GetRewardGroup() const { return spinInfo ? EntryAt(spinInfo->groupList, groupIndex, 0) : 0; }

std::string SpinActivity::GetRewardIcon() const {
    return spinInfo ? EntryAt(spinInfo->rewardIconList, groupIndex, std::string()) : "";
}

// Looks through the current round's rewards only, while IsFirstRewardPending by id looks in the
// whole reward table.
bool SpinActivity::HasFirstRewardLeft() const {
    return spinData && std::any_of(roundRewards.begin(), roundRewards.end(), [this](const SpinReward_TableItem* row) {
               return SpinWheelRecord::IsFirstRewardPending(*spinData, *row);
           });
}

bool SpinActivity::IsFirstRewardPending(std::int32_t id) const {
    TableMgr* tables = TableMgr::Instance();
    const SpinReward_TableItem* row = tables ? tables->spinRewardTable.GetItemByID(id) : nullptr;
    return row && spinData && SpinWheelRecord::IsFirstRewardPending(*spinData, *row);
}

} // namespace Game
