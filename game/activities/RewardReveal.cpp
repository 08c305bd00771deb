/*
 * Splits a reward list between two windows: sets found in the model table go one by one to the set
 * window and leave the list, and what remains goes to the reward window in a single call.
 */
#include "game/activities/RewardReveal.h"

#include "game/core/types/NewSetPopupArgs.h"
#include "game/core/window/UIMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/PlayerGetRewardUI.h"

#include <algorithm>

namespace Game {

bool RewardReveal::IsRevealedSet(const RewardItem& reward) {
    TableMgr* tables = TableMgr::Instance();
    // For a set, count holds the model ID rather than an amount.
    return reward.itemType == ItemType::SET && tables && tables->modelTable.GetItemByID(reward.count);
}

void RewardReveal::RevealFirstSet(std::vector<RewardItem>& rewards, NewSetSource source) {
    const auto found = std::find_if(rewards.begin(), rewards.end(), &RewardReveal::IsRevealedSet);
    if (found == rewards.end()) return;
    const Model_TableItem* model = TableMgr::Instance()->modelTable.GetItemByID(found->count);
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GetNewSetUI", NewSetPopupArgs{model->id, model->tag, source});
    rewards.erase(found);
}

UI::PlayerGetRewardUI* RewardReveal::ShowAll(std::vector<RewardItem> rewards, NewSetSource source, bool allSets) {
    // The first pass runs in either mode; with allSets false and two sets listed, the second stays
    // for the reward window. Each further pass erases one set, so the loop ends.
    do {
        RevealFirstSet(rewards, source);
    } while (allSets && std::any_of(rewards.begin(), rewards.end(), &RewardReveal::IsRevealedSet));
    UIMgr* windows = UIMgr::Instance();
    if (rewards.empty() || !windows) return nullptr;
    return dynamic_cast<UI::PlayerGetRewardUI*>(windows->Open("PlayerGetRewardUI", rewards));
}

} // namespace Game
