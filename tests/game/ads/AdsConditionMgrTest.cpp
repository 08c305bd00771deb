/*
 * Checks the rules that decide whether an interstitial may show, whether a video button is visible
 * and when the ad choice dialog opens. The rules pick a table row by the install's media source
 * and campaign, then weigh it against the finished parts, the age of the install and past
 * purchases. The helpers Install, Parts and Day write exactly those inputs, and each test reads
 * the answer from the same rules object. The dialog tests also follow the flag that lets
 * interstitials start and the key that records acceptance.
 */
#include "game/ads/AdsConditionMgr.h"

#include "engine/core/PlayerPrefs.h"
#include "game/ads/AdChoiceUI.h"
#include "game/net/StatKey.h"
#include "game/tables/InterstitialAD_TableItem.h"
#include "game/tables/RewardAD_TableItem.h"
#include "tests/game/ui/ScreenFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Game {
namespace {

// The sample InterstitialAD rows: 1 ("0", "0"), 2 (organic, "0"), 3 (organic, summer);
// RewardAD: 1 ("0", "0") restricts nothing, 2 (organic) restricts some placements.
class AdsConditionMgrTest : public Testing::ScreenFixture {
protected:
    static void Install(const char* media, const char* campaign) {
        engine::PlayerPrefs::SetString("af_media_source", media);
        engine::PlayerPrefs::SetString("af_campaign", campaign);
    }
    void Parts(int total, int today) {
        store->SetStatInt(StatKey::PartFinish, total, StoreCategory::Statistics);
        store->SetStatInt(StatKey::DayPartFinish, today, StoreCategory::Statistics);
    }
    // The install is `day` days old (day 1 = the creation day).
    void Day(int day) {
        // Day(1) gives a login at 19:00 on the creation day, and Day(2) gives 19:00 on the next.
        // Adding ten hours to 9:00 does not cross midnight, so the calendar day stays the intended
        // one.
        Data().createTime = engine::DateTime(2026, 3, 1, 9, 0, 0);
        Data().loginTime = Data().createTime.AddDays(day - 1).AddHours(10);
    }

    AdsConditionMgr rules;
};

TEST_F(AdsConditionMgrTest, TheRowFollowsTheInstallsMediaSourceAndCampaign) {
    // An exact pair wins. A known source with an unlisted campaign uses that source's "0" row, so
    // organic/winter gives 2. A campaign does not match without its source, so unknown/summer
    // gives 1.
    const struct {
        const char* media;
        const char* campaign;
        int row;
    } cases[] = {{"0", "0", 1},
                 {"organic", "summer", 3},
                 {"organic", "winter", 2},
                 {"organic", "0", 2},
                 {"unknown", "summer", 1}};
    for (const auto& c : cases) {
        Install(c.media, c.campaign);
        ASSERT_NE(rules.GetInterstitialRow(), nullptr);
        EXPECT_EQ(rules.GetInterstitialRow()->id, c.row) << c.media << "/" << c.campaign;
    }
    // The last case of the loop is still installed here.
    EXPECT_EQ(rules.GetRewardRow()->id, 1); // unknown source: the default row
}

TEST_F(AdsConditionMgrTest, InterstitialsWaitForTheDialogTheStartPartsAndTheProtectedDays) {
    // No Install call precedes this, and the first checks are made against row 1.
    Day(1);
    Parts(5, 5);
    EXPECT_FALSE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel)); // the dialog never became due
    rules.SetActiveShowAdChoiceFlag(1);
    EXPECT_TRUE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
    // Below the starting count the flag alone is not enough.
    Parts(1, 1);
    EXPECT_FALSE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel)); // row 1 starts at 2 parts
    // Row 2: days 1 to 3 protected until 2 parts today, only the part-finish moment.
    Install("organic", "0");
    Day(2);
    // Ten parts in total pass the starting count, so the refusal can only come from the single
    // part finished today.
    Parts(10, 1);
    EXPECT_FALSE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
    Parts(10, 2);
    EXPECT_TRUE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
    Day(4);
    // Day 4 lies outside the protected range, so no part is needed today.
    Parts(10, 0);
    EXPECT_TRUE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
    EXPECT_FALSE(rules.GetIsShowInterstitial(InterstitialAdScene::EnterBattle));
    // The row used by the last decision stays readable in adConditionItem.
    EXPECT_EQ(rules.adConditionItem->id, 2);
    // The purchase flag overrides a row that would allow the ad, as the same call just succeeded.
    Data().buyRemoveAdFlag = 1;
    EXPECT_FALSE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
}

TEST_F(AdsConditionMgrTest, ABrokenProtectedRangeIsLoggedAndProtectsNothing) {
    rules.SetActiveShowAdChoiceFlag(1);
    Parts(10, 0);
    Day(1);
    // A range needs two numbers joined by an underscore. With one number the error is logged, and
    // the ad is allowed even on day 1 with no part finished today.
    rules.GetInterstitialRow()->protectDay = "1";
    EXPECT_TRUE(rules.GetIsShowInterstitial(InterstitialAdScene::FinishModel));
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error,
                                      "AdsConditionMgr GetIsShowInterstitial nativeDaysArr Length Error"));
    // The change was made on the row that the rules hand out, so the range is put back.
    rules.GetInterstitialRow()->protectDay = "1_1";
}

TEST_F(AdsConditionMgrTest, RestrictedVideoButtonsHideByTheKindOfBuyer) {
    // As the checks below show, a 1 in the first place hides the button after a purchase, and a 1
    // in the last place hides it after buying ad removal.
    Install("organic", "0"); // DailyActivity 1|0|1, LevelUpBonus 1|0|0, SeriesComplete 0|0|1, SevenDayReward 1|0|0
    EXPECT_TRUE(rules.IsShowRewardAd(RewardAdScene::LevelUpBonus));
    store->SetStatFloat(StatKey::IapPurchaseNum, 1.99f, StoreCategory::Statistics); // as a purchase stores it
    EXPECT_FALSE(rules.IsShowRewardAd(RewardAdScene::LevelUpBonus));
    EXPECT_FALSE(rules.IsShowRewardAd(RewardAdScene::SevenDayReward));
    EXPECT_TRUE(rules.IsShowRewardAd(RewardAdScene::SeriesComplete)); // only no-ads buyers
    Data().buyRemoveAdFlag = 1;
    EXPECT_FALSE(rules.IsShowRewardAd(RewardAdScene::SeriesComplete));
    // Both kinds of purchase are recorded by now, and these scenes still keep their button.
    for (RewardAdScene free : {RewardAdScene::FreePower, RewardAdScene::FreeKey, RewardAdScene::ModelTips,
                               RewardAdScene::DailyAdSet, RewardAdScene::BpScene})
        EXPECT_TRUE(rules.IsShowRewardAd(free)) << static_cast<int>(free);
}

TEST_F(AdsConditionMgrTest, TheDialogBecomesDueOnceAndComesBackUntilAdsAreAccepted) {
    Parts(1, 1);
    EXPECT_FALSE(rules.GetIsShowAdChoiceUI());
    Parts(2, 1);
    // This call does more than answer: it also sets the flag and opens the dialog, which the next
    // lines check.
    EXPECT_TRUE(rules.GetIsShowAdChoiceUI());
    EXPECT_EQ(rules.GetActiveShowAdChoiceFlag(), 1);
    ASSERT_TRUE(IsOpen("AdChoiceUI"));
    EXPECT_EQ(store->GetStatInt(StatKey::OpenAdChoiceUI, 0, false, StoreCategory::Statistics), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_chose_show type=1 P_number=1"), 1);
    // With the flag already set the answer is false, so the dialog becomes due only once.
    EXPECT_FALSE(rules.GetIsShowAdChoiceUI()); // due already
    ui.Close("AdChoiceUI");
    Frames(1);
    EXPECT_TRUE(rules.TryShowAdChoiceUI()); // every start press until ads are accepted
    ASSERT_TRUE(Click("AdChoiceUI(Clone)/Panel/AdBtn"));
    Frames(1);
    EXPECT_FALSE(IsOpen("AdChoiceUI"));
    EXPECT_EQ(rules.GetAdChoiceKey(), 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_chose type=1"), 1);
    // The stored acceptance ends the reminders.
    EXPECT_FALSE(rules.TryShowAdChoiceUI());
}

TEST_F(AdsConditionMgrTest, RemovingAdsOpensTheOfferOverTheDialog) {
    rules.SetActiveShowAdChoiceFlag(1);
    ASSERT_TRUE(rules.TryShowAdChoiceUI());
    ASSERT_TRUE(Click("AdChoiceUI(Clone)/Panel/RemoveAdBtn"));
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent ad_chose type=2"), 1);
    EXPECT_TRUE(IsOpen("AdChoiceUI"));
    // The attempt to open the offer is recognised by the warning that names its window.
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Warning, "NoAdsUI"));
}

TEST_F(AdsConditionMgrTest, TheKeysMoveFromTheDeviceIntoTheAccountStore) {
    // The argument true addresses the device side. The getters are asked only after the move, so
    // they show that both values arrived.
    store->SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 1, true, StoreCategory::CheckInAndMovedKeys);
    store->SetInt(AdsConditionMgr::kAdChoiceKey, 1, true, StoreCategory::CheckInAndMovedKeys);
    rules.MoveAdChoiceKeys();
    EXPECT_EQ(rules.GetActiveShowAdChoiceFlag(), 1);
    EXPECT_EQ(rules.GetAdChoiceKey(), 1);
}

} // namespace
} // namespace Game
