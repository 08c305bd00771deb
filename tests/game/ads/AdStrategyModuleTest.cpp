/*
 * Checks how the ad strategy switches between a normal phase, which asks for interstitials, and an
 * alternative phase, which asks for the replacement kind. PrimaryKind names the kind to ask for,
 * and OnAdShown reports what was shown and may end the current phase. The phase and the counters
 * are kept in the store, which lets the tests read them back and simulate a restart.
 */
#include "game/ads/AdStrategyModule.h"

#include "game/net/StatKey.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

class AdStrategyModuleTest : public Testing::ScreenFixture {
protected:
    // The kind an interstitial request asks for first, then reports it shown and counted.
    std::string Request() {
        // The kind is read before the report, because OnAdShown can switch the phase and so change
        // the answer.
        const std::string kind = strategy.PrimaryKind();
        strategy.OnAdShown(kind, true);
        return kind;
    }
    int Stat(StatKey key) const { return store->GetStatInt(key, 0, false, StoreCategory::Statistics); }

    AdStrategyModule strategy;
};

TEST_F(AdStrategyModuleTest, WithTheDefaultsThreeInterstitialsAlternateWithTwoNativeAds) {
    // Three interstitials enter the phase, two natives leave it and three interstitials enter it
    // again. The ninth request is one native short of leaving, so the phase is still on at the
    // end.
    const std::string expected[] = {"interstitial", "interstitial", "interstitial", "native", "native",
                                    "interstitial", "interstitial", "interstitial", "native"};
    for (const std::string& kind : expected) EXPECT_EQ(Request(), kind);
    EXPECT_TRUE(strategy.isInAlternativePhase);
    EXPECT_TRUE(store->GetStatBool(StatKey::IsInAlternativePhase, false, StoreCategory::Statistics));
}

TEST_F(AdStrategyModuleTest, ThePhaseSurvivesARestart) {
    for (int i = 0; i < 3; ++i) Request();
    // Only the field is overwritten; the stored flag stays true, and Init has to bring it back.
    strategy.isInAlternativePhase = false; // a new run starts outside the phase
    strategy.Init();
    EXPECT_TRUE(strategy.isInAlternativePhase);
    EXPECT_EQ(strategy.PrimaryKind(), "native");
}

TEST_F(AdStrategyModuleTest, UncountedFallbacksDoNotMoveThePhase) {
    // Three reports would reach the default threshold if they were counted; with false the counter
    // stays at 0.
    strategy.OnAdShown("interstitial", false);
    strategy.OnAdShown("interstitial", false);
    strategy.OnAdShown("interstitial", false);
    EXPECT_FALSE(strategy.isInAlternativePhase);
    EXPECT_EQ(Stat(StatKey::AdInterstitiaCount), 0);
}

TEST_F(AdStrategyModuleTest, DisabledCountsNothingAndAlwaysAsksForAnInterstitial) {
    // With the phase switched on first, the interstitial below can only come from the strategy
    // being disabled.
    strategy.SetAlternativePhase(true);
    strategy.SetStrategyParams(0, 3, "native", 2, 1);
    EXPECT_EQ(strategy.PrimaryKind(), "interstitial");
    strategy.OnAdShown("native", true);
    EXPECT_EQ(Stat(StatKey::AdNativeCount), 0);
    EXPECT_TRUE(strategy.isInAlternativePhase);
}

TEST_F(AdStrategyModuleTest, OnlyEnabledOneWithRewardedReplacementFallsBackToVideos) {
    const struct {
        int enabled;
        // The value 2 is not treated like 1, so the switch is not a plain zero or non-zero test.
        const char* kind;
        bool rewarded;
    } cases[] = {{1, "rewarded", true}, {2, "rewarded", false}, {1, "native", false}};
    for (const auto& c : cases) {
        strategy.SetStrategyParams(c.enabled, 3, c.kind, 2, 1);
        EXPECT_EQ(strategy.IsReplacementRewarded(), c.rewarded) << c.enabled << c.kind;
    }
}

TEST_F(AdStrategyModuleTest, ChangingTheReplacementKindLetsTheOtherCounterEndThePhase) {
    // One interstitial enters the phase; two natives or one rewarded video leave it.
    strategy.SetStrategyParams(1, 1, "native", 2, 1);
    Request(); // enters the alternative phase
    Request(); // one native counted
    EXPECT_EQ(Stat(StatKey::AdNativeCount), 1);
    // One of the two natives has been counted. After the switch the rewarded counter decides, and
    // its threshold of 1 is met by the next request.
    strategy.SetStrategyParams(1, 1, "rewarded", 2, 1);
    EXPECT_EQ(Request(), "rewarded");
    EXPECT_FALSE(strategy.isInAlternativePhase);
    EXPECT_EQ(Stat(StatKey::AdNativeCount), 1); // kept until natives end a phase again
}

TEST_F(AdStrategyModuleTest, AZeroThresholdEndsThePhaseAtTheNextReport) {
    // The thresholds are compared even after an uncounted report: 0 shown against a threshold of 0
    // is enough, whereas 0 against 3 is not.
    strategy.SetStrategyParams(1, 0, "native", 0, 1);
    strategy.OnAdShown("interstitial", false);
    EXPECT_TRUE(strategy.isInAlternativePhase);
    strategy.OnAdShown("native", false);
    EXPECT_FALSE(strategy.isInAlternativePhase);
}

TEST_F(AdStrategyModuleTest, AnUnknownReplacementKindStandsAsNativeAndIsLoggedOnce) {
    strategy.SetStrategyParams(1, 1, "banner", 1, 1);
    strategy.SetStrategyParams(1, 1, "banner", 1, 1);
    EXPECT_EQ(strategy.replacementKind, "native");
    EXPECT_EQ(Request(), "interstitial");
    EXPECT_EQ(Request(), "native"); // the phase ends instead of asking for "banner" forever
    EXPECT_FALSE(strategy.isInAlternativePhase);
    int warnings = 0;
    // Entries are counted, since a plain search could not tell one warning from two.
    for (const auto& entry : engine.log().entries())
        if (entry.message.find("unknown replace_ad_type") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

} // namespace
} // namespace Game
