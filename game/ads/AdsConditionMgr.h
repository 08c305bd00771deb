#pragma once

#include "game/ads/RewardAdScene.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the ad placement rules module until its subsystem is built.
class AdsConditionMgr : public Singleton<AdsConditionMgr> {
public:
    void Init() { PlaceholderCalls::Record("AdsConditionMgr.Init"); }
    void MoveAdChoiceKeys() { PlaceholderCalls::Record("AdsConditionMgr.MoveAdChoiceKeys"); }
    // Scripted: whether rewarded videos are offered (for every placement).
    bool IsShowRewardAd(RewardAdScene) const { return rewardAdsAllowed; }
    bool rewardAdsAllowed = true;
};

} // namespace Game
