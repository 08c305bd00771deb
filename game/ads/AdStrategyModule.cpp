/*
 * Alternates between an interstitial phase and a phase of one replacement kind by counting the ads
 * that were shown. PrimaryKind tells the caller what to try first, and OnAdShown feeds the result
 * back and flips the phase at the threshold. Init has to run first to restore the phase. Phase and
 * counters go through the statistics store, while the parameters live in memory and are set again
 * by SetStrategyParams.
 */
#include "game/ads/AdStrategyModule.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/core/CallLog.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"

namespace Game {

namespace {

// Without a store each count reads as 0 and writes are dropped, so a threshold above 0 is then not
// reached.
std::int32_t ReadCount(StatKey key) {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetStatInt(key, 0, false, StoreCategory::Statistics) : 0;
}

void WriteCount(StatKey key, std::int32_t value) {
    if (UserDataManager* store = UserDataManager::Instance()) store->SetStatInt(key, value, StoreCategory::Statistics);
}

} // namespace

void AdStrategyModule::Init() {
    CallLog::Record("AdStrategyModule.Init");
    const UserDataManager* store = UserDataManager::Instance();
    isInAlternativePhase = store && store->GetStatBool(StatKey::IsInAlternativePhase, false, StoreCategory::Statistics);
}

void AdStrategyModule::SetStrategyParams(std::int32_t enable, std::int32_t threshold, const std::string& kind,
                                         std::int32_t natives, std::int32_t rewardeds) {
    enabled = enable;
    interstitialThreshold = threshold;
    replacementKind = kind;
    // An unknown kind would match no branch of the caller's choice of ad, so it is replaced before
    // anything reads it.
    if (kind != kNative && kind != kRewarded) {
        if (!unknownKindLogged_)
            engine::Debug::LogWarning("AdStrategyModule unknown replace_ad_type \"" + kind + "\", native is used");
        unknownKindLogged_ = true;
        replacementKind = kNative;
    }
    nativeCount = natives;
    rewardedCount = rewardeds;
    engine::Debug::Log(Describe());
}

void AdStrategyModule::OnAdShown(const std::string& kind, bool counted) {
    if (enabled == 0) return;
    if (kind == kInterstitial) OnInterstitialShown(counted);
    if (kind == kNative) OnReplacementShown(kNative, StatKey::AdNativeCount, nativeCount, counted);
    if (kind == kRewarded) OnReplacementShown(kRewarded, StatKey::AdRewardVideoCount, rewardedCount, counted);
}

void AdStrategyModule::OnInterstitialShown(bool counted) {
    // Interstitials shown as a fallback during the alternative phase must not count towards the
    // next one.
    if (isInAlternativePhase) return;
    if (counted) WriteCount(StatKey::AdInterstitiaCount, ReadCount(StatKey::AdInterstitiaCount) + 1);
    // With a threshold of 3, the counts 1 and 2 return here and the third show switches the phase
    // and clears the counter.
    if (ReadCount(StatKey::AdInterstitiaCount) < interstitialThreshold) return;
    SetAlternativePhase(true);
    WriteCount(StatKey::AdInterstitiaCount, 0);
}

void AdStrategyModule::OnReplacementShown(const char* kind, StatKey key, std::int32_t count, bool counted) {
    // A replacement shown during the interstitial phase, or one of the kind not configured, leaves
    // phase and counter alone.
    if (!isInAlternativePhase || replacementKind != kind) return;
    if (counted) WriteCount(key, ReadCount(key) + 1);
    // With a native count of 2, the second counted native ad brings the interstitial phase back.
    if (ReadCount(key) < count) return;
    SetAlternativePhase(false);
    WriteCount(key, 0);
}

// With the strategy disabled the answer is "interstitial", even if a stored alternative phase was
// restored.
std::string AdStrategyModule::PrimaryKind() const {
    return enabled != 0 && isInAlternativePhase ? replacementKind : std::string(kInterstitial);
}

std::string AdStrategyModule::Describe() const {
    return engine::Format("AdStrategyModule enabled={0} x={1} kind={2} y={3} z={4} alternative={5} "
                          "interstitials={6} natives={7} rewarded={8}",
                          enabled, interstitialThreshold, replacementKind, nativeCount, rewardedCount,
                          isInAlternativePhase ? "True" : "False", ReadCount(StatKey::AdInterstitiaCount),
                          ReadCount(StatKey::AdNativeCount), ReadCount(StatKey::AdRewardVideoCount));
}

void AdStrategyModule::SetAlternativePhase(bool on) {
    isInAlternativePhase = on;
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetStatBool(StatKey::IsInAlternativePhase, on, StoreCategory::Statistics);
}

} // namespace Game
