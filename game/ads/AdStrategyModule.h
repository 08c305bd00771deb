#pragma once

#include "game/core/Singleton.h"
#include "game/net/StatKey.h"

#include <cstdint>
#include <string>

namespace Game {

// Which kind of ad stands in an interstitial's place: an interstitial phase, then an alternative
// phase of a replacement kind (native or rewarded) for a number of shows. The phase and the
// counters are statistics, so the alternation goes on across restarts.
class AdStrategyModule : public Singleton<AdStrategyModule> {
public:
    static constexpr const char* kInterstitial = "interstitial";
    static constexpr const char* kNative = "native";
    static constexpr const char* kRewarded = "rewarded";

    std::int32_t enabled = 1;
    std::int32_t interstitialThreshold = 3;
    std::string replacementKind = kNative;
    std::int32_t nativeCount = 2;
    std::int32_t rewardedCount = 1;
    bool isInAlternativePhase = false;

    // Restores the phase from its statistic.
    void Init();
    // Overwrites the five parameters; an unknown replacement kind stands as "native" (logged once).
    void SetStrategyParams(std::int32_t enable, std::int32_t threshold, const std::string& kind, std::int32_t natives,
                           std::int32_t rewardeds);
    // Counts an ad put on screen for an interstitial request and switches the phase when due.
    void OnAdShown(const std::string& kind, bool counted);
    bool IsReplacementRewarded() const { return enabled == 1 && replacementKind == kRewarded; }
    // The kind an interstitial request tries first.
    std::string PrimaryKind() const;
    std::string Describe() const;
    // Sets the phase and stores it at once.
    void SetAlternativePhase(bool on);

private:
    void OnInterstitialShown(bool counted);
    void OnReplacementShown(const char* kind, StatKey key, std::int32_t count, bool counted);

    bool unknownKindLogged_ = false;
};

} // namespace Game
