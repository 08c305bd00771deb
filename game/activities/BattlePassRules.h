#pragma once

#include "game/core/types/RewardItem.h"
#include "game/core/types/RewardSource.h"
#include "game/core/types/SyncDataKind.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class BattlePassData;

// The level rules shared by the season pass and the standing pass, on a pass record: experience
// into levels, the red dot, the skip and the grant of one level's reward.
class BattlePassRules {
public:
    static constexpr int kPremiumOffset = 100;
    static constexpr int kStartPoints = 25;
    static constexpr int kRedDotPoints = 24;

    // Whether the level row after `level` exists.
    using NextRow = std::function<bool(std::int32_t level)>;

    // Stores the total and takes every full level from it; true when a level was gained.
    // Nothing is stored when the next level has no row.
    static bool ApplyExp(BattlePassData& pass, std::int32_t total, std::int32_t expLevel, std::int32_t maxLevel,
                         const NextRow& nextRow);
    // Sets the finish flag once the top level is reached (marking the part dirty); true when finished.
    static bool CheckFinished(BattlePassData& pass, std::int32_t maxLevel, SyncDataKind kind);
    static bool HasClaimableReward(const BattlePassData& pass, std::int32_t maxLevel);
    static bool IsClaimed(const BattlePassData& pass, std::int32_t claimId);
    static std::vector<RewardItem> Pairs(const std::vector<int>& flat);
    // Spends the diamonds of the skip (false when short or nothing to skip) and leaves the pass
    // one level below the top with the start points pending; the open windows hear of it.
    static bool SkipAll(BattlePassData& pass, std::int32_t maxLevel, std::int32_t cost, SyncDataKind kind);
    // Grants every pair of a level's reward with its report (`rewardLevel` adds the claimed id
    // to it), reveals its sets, shows the others and records the claim.
    static void GrantLevel(BattlePassData& pass, std::int32_t claimId, const std::vector<int>& flat, bool premium,
                           std::optional<std::int32_t> rewardLevel, SyncDataKind kind);
    // "iap_purchase" of a click (no order) or of a delivered purchase.
    static void ReportPurchase(const std::string& product, const char* name, const std::optional<std::string>& order);
    // Asks the purchase service for the store product; the service answers through the pass.
    // Shows the premium pass in the reward window; closing it raises BATTLEPASS_PREMUIM.
    static void ShowPremiumReward();
    // Buys the product through the shop's purchase module; `onResult` hears (true, order id) or false.
    static void RequestPurchase(const std::string& product, int productId,
                                std::function<void(bool success, const std::string& order)> onResult);
    // The store product text of a PurchaseItem row; empty without one.
    static std::string ProductText(std::int32_t purchaseItemId);
};

} // namespace Game
