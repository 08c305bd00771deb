#pragma once

#include "game/ads/RewardAdScene.h"
#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"
#include "game/core/types/AdShowResult.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Game {

// Stand-in for the ad module until its subsystem is built. A rewarded video answers its
// callback with the scripted results, in order; by default no ad is ready (Fail, 204). An
// interstitial answers its callback with the scripted interstitial results, then the video
// callback with those of a fallback video; by default the rules allow none (InSafeGuard).
class AdsMgr : public Singleton<AdsMgr> {
public:
    using ResultCallback = std::function<void(AdShowResult result, int code)>;

    using InterstitialCallback = std::function<void(AdShowResult result)>;

    std::vector<std::pair<AdShowResult, int>> scriptedResults{{AdShowResult::Fail, 204}};
    std::vector<AdShowResult> scriptedInterstitialResults{AdShowResult::InSafeGuard};
    std::vector<AdShowResult> scriptedFallbackVideoResults;
    int lastAdKind = -1; // AdShownKind of the last attempt, -1 before any
    // Scripted: whether an interstitial or native ad is ready.
    bool interstitialReady = false;

    bool IsInterstitialOrNativeReady() const { return interstitialReady; }
    void ShowInterstitial(int placement, const InterstitialCallback& onInterstitial, const ResultCallback& onVideo) {
        PlaceholderCalls::Record("AdsMgr.ShowInterstitial(" + std::to_string(placement) + ")");
        const auto interstitial = scriptedInterstitialResults;
        const auto video = scriptedFallbackVideoResults;
        for (AdShowResult result : interstitial)
            if (onInterstitial) onInterstitial(result);
        for (AdShowResult result : video)
            if (onVideo) onVideo(result, 0);
    }

    bool ShowRewardVideo(RewardAdScene scene, int, int, int, const ResultCallback& onResult) {
        PlaceholderCalls::Record("AdsMgr.ShowRewardVideo(" + std::to_string(static_cast<int>(scene)) + ")");
        const auto results = scriptedResults;
        for (const auto& [result, code] : results)
            if (onResult) onResult(result, code);
        return !results.empty() && results.front().first == AdShowResult::Open;
    }
};

} // namespace Game
