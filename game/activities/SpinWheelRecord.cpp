/*
 * Runs a reward wheel's round on a saved record that the caller owns. BuildSlots starts the round
 * and fixes what each row pays, Draw picks a row without changing the record, and Claim pays the
 * stored slot and marks it. BuildSlots has to come before Claim, which refuses ids without a slot.
 * The spin count is reset and read here but not advanced, so the caller must raise it.
 */
#include "game/activities/SpinWheelRecord.h"

#include "engine/core/Random.h"
#include "game/save/PlayerMgr.h"
#include "game/save/SpinData.h"
#include "game/tables/SpinReward_TableItem.h"
#include "game/tables/TableMgr.h"

#include <algorithm>
#include <memory>

namespace Game {

bool SpinWheelRecord::Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool SpinWheelRecord::IsFirstRewardPending(const SpinData& data, const SpinReward_TableItem& row) {
    return row.rewardFirstArr.size() >= 2 && !Contains(data.rewardFirstList, row.id);
}

void SpinWheelRecord::BuildSlots(SpinData& data, const Rows& rows) {
    data.todatSpinCount = 0;
    data.isFinish = false;
    // The claims of the round are dropped, but rewardFirstList stays, so a first-time reward
    // already given doesn't return in a later round.
    data.rewardIdList.clear();
    data.rewardDic = RecordMap<SpinRewardData>();
    for (const SpinReward_TableItem* row : rows) {
        auto slot = std::make_unique<SpinRewardData>();
        slot->id = row->id;
        const std::vector<int>* pair = IsFirstRewardPending(data, *row) ? &row->rewardFirstArr
                                       : row->rewardFixArr.size() >= 2  ? &row->rewardFixArr
                                                                        : nullptr;
        if (pair) {
            slot->rewardType1 = (*pair)[0];
            slot->rewardVal1 = (*pair)[1];
        }
        data.rewardDic.Set(row->id, std::move(slot));
    }
}

std::int32_t SpinWheelRecord::Draw(const SpinData& data, const Rows& rows) {
    std::vector<std::int32_t> candidates;
    for (const SpinReward_TableItem* row : rows) {
        if (Contains(data.rewardIdList, row->id)) continue;
        const bool firstPending = !Contains(data.rewardFirstList, row->id);
        // Spin count 2 makes this the third spin, so a pending row with mustPos 3 wins at once,
        // wherever it stands in the list.
        if (row->mustPos == data.todatSpinCount + 1 && firstPending) return row->id;
        // A pending row with another position sits out: mustPos 5 can't come up on the third spin.
        // Once in rewardFirstList, it joins the random pick.
        if (row->mustPos >= 1 && firstPending) continue;
        candidates.push_back(row->id);
    }
    if (candidates.empty()) return 0;
    const int r = engine::Random::Range(0, static_cast<int>(candidates.size()));
    // The clamp keeps the index inside the list even if Range were to return its upper bound.
    return candidates[static_cast<std::size_t>(std::clamp(r, 0, static_cast<int>(candidates.size()) - 1))];
}

std::optional<std::vector<RewardItem>> SpinWheelRecord::Claim(SpinData& data, std::int32_t id) {
    TableMgr* tables = TableMgr::Instance();
    const SpinReward_TableItem* row = tables ? tables->spinRewardTable.GetItemByID(id) : nullptr;
    if (!row || Contains(data.rewardIdList, id) || !data.rewardDic.Contains(id)) return std::nullopt;
    std::vector<RewardItem> rewards;
    const SpinRewardData& slot = *data.rewardDic.At(id);
    // A slot without a positive type gives an empty list and still counts as claimed, unlike the
    // nullopt of a refusal.
    if (slot.rewardType1 > 0) rewards.emplace_back(static_cast<ItemType>(slot.rewardType1), slot.rewardVal1);
    if (!row->rewardFirstArr.empty() && !Contains(data.rewardFirstList, id)) data.rewardFirstList.push_back(id);
    if (PlayerMgr* player = PlayerMgr::Instance())
        for (const RewardItem& reward : rewards)
            player->AddReward(reward.itemType, reward.count, RewardSource::BrickCarnival, false);
    data.rewardIdList.push_back(id);
    return rewards;
}

} // namespace Game
