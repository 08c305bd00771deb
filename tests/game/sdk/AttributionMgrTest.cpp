/*
 * Checks which attribution event names go out for levels, purchases, ads, chapters and retention
 * days at a given account age. AccountAge() moves the player's create and login times, a report
 * call follows, and Sent() returns just the names logged since its previous call. A test therefore
 * calls Sent() once before the first report to discard older records. The last test follows one
 * event into the attribution, crash and social services.
 */
#include "tests/game/save/SaveFixture.h"
#include "tests/game/sdk/SdkFixture.h"

#include "engine/text/TimeSpan.h"
#include "game/sdk/AttributionMgr.h"

#include <algorithm>

namespace Game::Testing {

namespace {

class AttributionMgrTest : public SaveFixture {
protected:
    AttributionMgrTest() {
        ResetStandIns();
        NewPlayer();
    }
    // An account created that many hours ago, logged in now.
    void AccountAge(double hours) {
        const engine::DateTime now = server->Now();
        Data().createTime = now - engine::TimeSpan::FromHours(hours);
        Data().loginTime = now;
    }
    // Attribution events sent since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> all = Logged("attribution", "event");
        // The log must only grow during a test: seen_ is an offset into it, and after a clear the
        // start would lie past the end.
        std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
        seen_ = all.size();
        return fresh;
    }
    std::size_t seen_ = 0;
};

using Names = std::vector<std::string>;

// One report of level 6 sends every listed level up to 6 that is still unsent, list by list. At
// two hours all lists are open: the date1 list ends at 5, date2 and date3 run from 2 to 6, and the
// undated list has 2, 4 and 6. The same report again sends nothing, because each name is
// remembered as sent.
TEST_F(AttributionMgrTest, LevelMilestonesFollowTheAccountAgeAndAreSentOncePerDevice) {
    AccountAge(2);
    Sent();
    attribution.ReportBrickLevelUp(6);
    EXPECT_EQ(Sent(), (Names{"af_date1_brick_levelup_2", "af_date1_brick_levelup_3", "af_date1_brick_levelup_4",
                             "af_date1_brick_levelup_5", "af_date2_brick_levelup_2", "af_date2_brick_levelup_3",
                             "af_date2_brick_levelup_4", "af_date2_brick_levelup_5", "af_date2_brick_levelup_6",
                             "af_date3_brick_levelup_2", "af_date3_brick_levelup_3", "af_date3_brick_levelup_4",
                             "af_date3_brick_levelup_5", "af_date3_brick_levelup_6", "af_brick_levelup_2",
                             "af_brick_levelup_4", "af_brick_levelup_6"}));
    EXPECT_TRUE(AttributionMgr::MilestoneSent("af_brick_levelup_6"));
    attribution.ReportBrickLevelUp(6);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AttributionMgrTest, AccountWindowsDropTheEarlyLists) {
    struct Case {
        double hours;
        int level;
        Names expected;
    };
    // Each row lies one hour past a day boundary. At 25 hours date1 is gone, at 49 date2 as well,
    // and at 73 only the undated list is left. Level 3 shows no undated name because that list
    // holds even levels here.
    const std::vector<Case> cases = {
        {25, 2, {"af_date2_brick_levelup_2", "af_date3_brick_levelup_2", "af_brick_levelup_2"}},
        {49, 3, {"af_date3_brick_levelup_3"}},
        {73, 4, {"af_brick_levelup_4"}},
    };
    for (const Case& test : cases) {
        AccountAge(test.hours);
        Sent();
        attribution.ReportBrickLevelUp(test.level);
        Names sent = Sent();
        // A report also covers lower levels not sent yet, so only the names ending in this row's
        // level are compared.
        sent.erase(std::remove_if(sent.begin(), sent.end(),
                                  [&](const std::string& name) { return !name.ends_with(std::to_string(test.level)); }),
                   sent.end());
        EXPECT_EQ(sent, test.expected) << test.hours << " hours";
    }
}

TEST_F(AttributionMgrTest, PurchaseTotalOnTheFirstDay) {
    AccountAge(3);
    Sent();
    // A total of 4.99 passes the steps 1 and 4 of the first day, but only step 1 of the date2 and
    // undated lists.
    attribution.ReportPurchase(4.99f);
    EXPECT_EQ(Sent(),
              (Names{"af_date1_purchase_1", "af_date1_purchase_4", "af_date2_purchase_1", "af_purchase_sum_1"}));
}

TEST_F(AttributionMgrTest, AdCountsChaptersProductsAndRetentionDays) {
    AccountAge(60);
    Sent();
    // Seven ads reach no step at this age; fifteen reach one.
    attribution.ReportAdCount(7);
    EXPECT_TRUE(Sent().empty());
    attribution.ReportAdCount(15);
    EXPECT_EQ(Sent(), (Names{"af_ad_15"}));

    AccountAge(1);
    attribution.ReportChapterReached(5);
    EXPECT_EQ(Sent(), (Names{"af_date3_brick_chapter5"}));

    // The text overload goes by product name: this pack sends two events built on its 999, while
    // RemoveAd sends none.
    attribution.ReportPurchase(std::string("Gift_Newer_999"));
    EXPECT_EQ(Sent(), (Names{"iap_purchase_pack_999", "iap_purchase_999"}));
    attribution.ReportPurchase(std::string("RemoveAd"));
    EXPECT_TRUE(Sent().empty());

    // Day 0 and day 11 lie outside the reported range; 72 hours, further down, is exactly day 3.
    for (int days : {0, 11}) {
        AccountAge(24.0 * days);
        attribution.ReportRetentionDay();
        EXPECT_TRUE(Sent().empty()) << days;
    }
    AccountAge(24.0 * 3);
    attribution.ReportRetentionDay();
    EXPECT_EQ(Sent(), (Names{"Day3"}));
}

TEST_F(AttributionMgrTest, EventsReachEveryServiceWithTheirParameterKinds) {
    platform::LocalSocialSdk::Instance().Init(nullptr, nullptr);
    // The same two integers arrive as text in attribution, long in the crash service and int in
    // the social one.
    attribution.ReportEventParams("af_level_achieved", {{"day", 2}, {"af_level", 5}});
    EXPECT_EQ(Shape(platform::EventLog::Shared().Records("attribution", "event").back()), "day:text af_level:text");
    EXPECT_EQ(Shape(platform::EventLog::Shared().Records("crash", "event").back()), "day:long af_level:long");
    EXPECT_EQ(Shape(platform::EventLog::Shared().Records("social", "app_event").back()), "day:int af_level:int");
    // Counts the records of all services, so an empty name, an absent value and an empty parameter
    // list must leave no trace in any of them.
    const std::size_t before = platform::EventLog::Shared().Records().size();
    attribution.ReportEvent("", std::string("1"));
    attribution.ReportEvent("af_x", std::nullopt);
    attribution.ReportEventParams("af_y", {});
    EXPECT_EQ(platform::EventLog::Shared().Records().size(), before);
}

} // namespace

} // namespace Game::Testing
