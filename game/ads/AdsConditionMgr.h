#pragma once

#include "game/ads/RewardAdScene.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <cstdint>

namespace Game {

// Stand-in for the ad placement rules module until its subsystem is built.
class AdsConditionMgr : public Singleton<AdsConditionMgr> {
public:
    void Init() { PlaceholderCalls::Record("AdsConditionMgr.Init"); }
    void MoveAdChoiceKeys() { PlaceholderCalls::Record("AdsConditionMgr.MoveAdChoiceKeys"); }
    // Scripted: whether rewarded videos are offered (for every placement).
    bool IsShowRewardAd(RewardAdScene) const { return rewardAdsAllowed; }
    bool rewardAdsAllowed = true;

    // Scripted: the ad-choice window is due (opens) on the start button or in the pop-up chain.
    bool adChoiceOnStart = false;
    bool adChoiceInChain = false;
    std::int32_t activeShowAdChoiceFlag = 0;

    bool TryShowAdChoiceUI() {
        PlaceholderCalls::Record("AdsConditionMgr.TryShowAdChoiceUI");
        return adChoiceOnStart;
    }
    bool CheckShowAdChoiceUI() {
        PlaceholderCalls::Record("AdsConditionMgr.CheckShowAdChoiceUI");
        return adChoiceInChain;
    }
    std::int32_t GetActiveShowAdChoiceFlag() const { return activeShowAdChoiceFlag; }
};

} // namespace Game
