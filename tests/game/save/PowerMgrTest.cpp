/*
 * Checks how energy is earned over time, spent, refilled and priced, always through PowerMgr with
 * the state held in the player's data. Most tests set an amount and a regeneration start, move the
 * engine clock or shift the start, and then call RegenPower to have the elapsed time turned into
 * points. The numbers rest on one point per 120 seconds and a cap of 90.
 */
#include "SaveFixture.h"

#include "game/net/StatKey.h"

using namespace Game;
using Game::Testing::SaveFixture;

namespace {

// The time zone is set before NewPlayer so that the player is already built under it, and each
// test then starts with a full 90 points.
class PowerMgrTest : public SaveFixture {
protected:
    PowerMgrTest() {
        engine.SetTimeZone("Europe/Berlin");
        NewPlayer();
    }
    // Energy `amount`, regeneration started `secondsAgo` before now.
    void Hold(int amount, int secondsAgo) {
        power->SetPower(amount);
        // Written after SetPower so that this start is the one that stands. A negative secondsAgo
        // puts it in the future.
        Data().SetCurrencyRegTime(CurrencyType::POWER, PlayerMgr::Now().AddSeconds(-secondsAgo));
    }
    engine::DateTime RegenStart() { return Data().currencyRegtimes[CurrencyType::POWER]; }
};

TEST_F(PowerMgrTest, RegenerationEarnsOnePointPerIntervalAndKeepsOrDropsTheRemainder) {
    Hold(40, 250);
    // 250 seconds hold two intervals of 120, so 40 becomes 42. The 10 seconds left over are kept
    // by moving the start to 10 seconds ago, which leaves 110 to the next point.
    power->RegenPower(true);
    EXPECT_EQ(power->GetPower(), 42);
    EXPECT_EQ(power->secondsToNextPoint, 110);
    EXPECT_EQ(RegenStart(), PlayerMgr::Now().AddSeconds(-10));
    Hold(40, 250);
    // Passing false drops the remainder: the same two points are earned, but the start becomes the
    // current time.
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 42);
    EXPECT_EQ(RegenStart(), PlayerMgr::Now());
    Hold(40, 100);
    power->RegenPower(true);
    EXPECT_EQ(power->GetPower(), 40);
    EXPECT_EQ(power->secondsToNextPoint, 20);
}

TEST_F(PowerMgrTest, RegenerationStopsAtTheCapAndNeverLowersAnOverflow) {
    // 1000 seconds would be worth 8 points, but only one fits under the cap. The start stays where
    // it was once the cap is reached.
    Hold(89, 1000);
    const engine::DateTime start = RegenStart();
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 90);
    EXPECT_EQ(RegenStart(), start);
    Hold(100, 1000);
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 100);
    EXPECT_EQ(power->secondsToNextPoint, 0);
    Hold(40, -60); // a start in the future earns nothing
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 40);
    // The minimum date stands for no running period, so the huge span since then earns nothing.
    Data().SetCurrencyRegTime(CurrencyType::POWER, engine::DateTime::MinValue);
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 40);
}

TEST_F(PowerMgrTest, ARestartedPeriodCarriesItsOffset) {
    power->SetPower(89);
    // The offset puts the start 119 seconds back, so a single further second completes the
    // interval and lifts 89 to 90.
    power->RestartRegen(-119);
    engine.AdvanceClockSeconds(1);
    power->RegenPower(true);
    EXPECT_EQ(power->GetPower(), 90);
}

TEST_F(PowerMgrTest, APauseOfDaysFillsUpToTheCapAfterARestart) {
    power->CostPower(60);
    EXPECT_EQ(power->GetPower(), 30);
    player->Tick();
    // Three days are 259200 seconds, worth 2160 points, while only 60 are lacking to the cap.
    engine.AdvanceClockSeconds(3 * 24 * 3600.0);
    Restart();
    // Restart creates the modules without initialising these two. The player comes first because
    // the regeneration start lies in its data.
    player->Init();
    power->Init();
    EXPECT_EQ(power->GetPower(), 90);
}

TEST_F(PowerMgrTest, ADaylightSavingChangeNeitherAddsNorHoldsBackEnergy) {
    // 01:50 local, ten minutes before the clocks go forward to 03:00.
    SetLocalClock(Local(2024, 3, 31, 1, 50));
    power->SetPower(40);
    power->RestartRegen(0);
    engine.AdvanceClockSeconds(20 * 60); // 03:10 local, 20 real minutes later
    // 1200 real seconds give 10 points. Counting the local clock's 80 minutes instead would give
    // 40 and end at 80.
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 50);

    // 01:30 summer time; the clocks go back from 03:00 to 02:00 in between.
    engine.SetClock(engine::DateTime(2024, 10, 26, 23, 30, 0, engine::DateTimeKind::Utc).Ticks());
    power->SetPower(20);
    power->RestartRegen(0);
    engine.AdvanceClockSeconds(100 * 60); // 02:10 winter time, 100 real minutes later
    // 6000 real seconds give 50 points. The local clock shows only 40 minutes more, which would
    // give 20 and end at 40.
    power->RegenPower(false);
    EXPECT_EQ(power->GetPower(), 70);
}

TEST_F(PowerMgrTest, SpendingStartsRegenerationFromFullAndFlagsShortEnergy) {
    EXPECT_EQ(power->GetPower(), 90);
    // Moves the clock away from the moment the player was built, so that a start equal to now can
    // only come from the spending.
    engine.AdvanceClockSeconds(5);
    EXPECT_TRUE(power->CostPower(30));
    EXPECT_EQ(power->GetPower(), 60);
    EXPECT_EQ(RegenStart(), PlayerMgr::Now());
    EXPECT_EQ(CountCalls("TaskMgr.OnTaskEvent(4,30,-1)"), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_consume_energy number=30"), 1);
    EXPECT_FALSE(player->IsEnergyShortPending());
    const engine::DateTime start = RegenStart();
    engine.AdvanceClockSeconds(5);
    power->SetPower(40);
    // Spending below the cap leaves the running period alone. The 10 points left raise the
    // short-energy flag, which the 60 left before did not.
    EXPECT_TRUE(power->CostPower(30));
    EXPECT_EQ(RegenStart(), start);
    EXPECT_TRUE(player->IsEnergyShortPending());
    power->SetPower(29);
    // A cost above the balance is refused and takes nothing, while a cost equal to the balance is
    // allowed and leaves zero.
    EXPECT_FALSE(power->CostPower(30));
    EXPECT_EQ(power->GetPower(), 29);
    EXPECT_TRUE(power->CostPower(29));
    EXPECT_EQ(power->GetPower(), 0);
}

TEST_F(PowerMgrTest, AddingCapsUnlessOverflowIsAllowed) {
    struct Case {
        int held;
        bool overflow;
        int expected;
    };
    // Without overflow the result is cut to 90 even when the player already held 120, unlike
    // regeneration, which leaves an excess alone.
    for (const Case& c : {Case{80, false, 90}, Case{120, false, 90}, Case{80, true, 100}, Case{50, false, 70}}) {
        power->SetPower(c.held);
        power->AddPower(20, c.overflow);
        EXPECT_EQ(power->GetPower(), c.expected) << c.held;
    }
}

TEST_F(PowerMgrTest, PriceFollowsPurchasesAndTheFreeRefillWaitsTwoDays) {
    EXPECT_EQ(power->GetNextBuyPrice(), 10);
    for (int i = 0; i < 3; ++i) power->AddDayBuyCount();
    EXPECT_EQ(power->GetNextBuyPrice(), 40);
    // Eight purchases lie beyond the end of the price table, so the last price goes on applying.
    for (int i = 0; i < 5; ++i) power->AddDayBuyCount();
    EXPECT_EQ(power->GetNextBuyPrice(), 50); // the last row
    power->ResetDailyCounts();
    EXPECT_EQ(power->GetDayBuyCount(), 0);

    EXPECT_TRUE(power->CanGetFreePower());
    store->SetStatInt(StatKey::DayBuyPowerNum, 1, StoreCategory::Statistics);
    EXPECT_FALSE(power->CanGetFreePower());
    // The wait counts from this call: 47 hours later the refill is still closed, and at 48 hours
    // it opens.
    power->MarkFreePowerTaken();
    engine.AdvanceClockSeconds(47 * 3600.0);
    EXPECT_FALSE(power->CanGetFreePower());
    engine.AdvanceClockSeconds(3600.0);
    EXPECT_TRUE(power->CanGetFreePower());

    for (int i = 0; i < 3; ++i) power->AddDayAdCount();
    EXPECT_FALSE(power->HasAdRefillLeft());
    int resets = 0;
    power->dailyResetListeners.Add([&resets] { ++resets; });
    power->Init();
    // A weekly refresh must leave the daily counts alone. Only the daily one calls the listener
    // and gives the ad refills back.
    server->refreshListeners.Raise(RefreshPeriod::OneWeek);
    EXPECT_EQ(resets, 0);
    server->refreshListeners.Raise(RefreshPeriod::OneDay);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(power->HasAdRefillLeft());
}

} // namespace
