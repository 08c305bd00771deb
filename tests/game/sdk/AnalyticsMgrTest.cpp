#include "tests/game/save/SaveFixture.h"
#include "tests/game/sdk/SdkFixture.h"

#include "game/core/SceneLoadMgr.h"
#include "game/core/boot/GameSceneServices.h"
#include "game/sdk/AnalyticsMgr.h"

#include <functional>

namespace Game::Testing {

namespace {

class AnalyticsMgrTest : public SaveFixture {
protected:
    AnalyticsMgrTest() {
        ResetStandIns();
        NewPlayer();
    }
    static std::vector<platform::LoggedEvent> Events() {
        return platform::EventLog::Shared().Records(platform::LocalProductAnalytics::service, "event");
    }
    // An empty log gives a default LoggedEvent, so a report that sent nothing fails the
    // comparison; back() on an empty vector would be undefined.
    static platform::LoggedEvent LastEvent() {
        auto events = Events();
        return events.empty() ? platform::LoggedEvent{} : events.back();
    }
};

// One report call with the event name and Shape() it must produce; label is only printed when a
// check fails.
struct CatalogueCase {
    const char* label;
    std::function<void(AnalyticsMgr&)> report;
    const char* name;
    const char* shape;
};

// Property order is part of the expectation, since Shape() joins the pairs in record order. The
// two iap_purchase rows share a name but not a layout: the click puts order after purchaseStr, the
// result puts it before USPrice. In the typed ad revenue row the type is the last argument but the
// second property.
TEST_F(AnalyticsMgrTest, EventCatalogueKeepsNamesPropertyOrderAndTypes) {
    const std::vector<CatalogueCase> cases = {
        {"number", [](AnalyticsMgr& a) { a.ReportEvent("brick_x", 5); }, "brick_x", "number:int"},
        {"type state number", [](AnalyticsMgr& a) { a.ReportEvent("brick_y", 1, 2, 3); }, "brick_y",
         "type:int state:int number:int"},
        {"ad event state", [](AnalyticsMgr& a) { a.ReportEvent(AdEventName::ad_interstitia_start, 4); },
         "ad_interstitia_start", "state:int"},
        {"ad event state type", [](AnalyticsMgr& a) { a.ReportEvent(AdEventName::ad_request, 1, 2); }, "ad_request",
         "state:int type:int"},
        {"purchase click", [](AnalyticsMgr& a) { a.ReportPurchaseClick(2, 5, "com.pack", "Gift_VIP"); }, "iap_purchase",
         "type:int state:int purchase:int USPrice:float purchaseStr:text order:text number:int"},
        {"purchase result", [](AnalyticsMgr& a) { a.ReportPurchaseResult(2, 5, "com.pack", "Gift_VIP", "ok"); },
         "iap_purchase", "type:int state:int purchase:int order:text USPrice:float purchaseStr:text number:int"},
        {"avatar", [](AnalyticsMgr& a) { a.ReportAvatarAction(1, 7); }, "brick_avatar", "tab:int type:int avatar:int"},
        {"diamond exchange", [](AnalyticsMgr& a) { a.ReportDiamondExchange(4, 6, 1, 20); }, "brick_diamond_exchange",
         "type:int state:int number:int cost:int count:int"},
        {"set", [](AnalyticsMgr& a) { a.ReportSet(1, 1003); }, "brick_set",
         "type:int state:int series:int chapter:int model:int player_level:int"},
        {"chapter", [](AnalyticsMgr& a) { a.ReportChapter(3, 1); }, "brick_chapter",
         "type:int chapter:int player_level:int"},
        {"product gain", [](AnalyticsMgr& a) { a.ReportProductGain(ItemType::COIN, 30, RewardSource::DayTask); },
         "brick_product_gold", "type:int number:int"},
        {"task reward", [](AnalyticsMgr& a) { a.ReportTaskReward(1, 1, 6, 6, 7, 3, 20); }, "brick_claim_task_reward",
         "type:int state:int count:int count_total:int task:int reward:int number:int"},
        {"ad reward", [](AnalyticsMgr& a) { a.ReportAdReward(3, 2, 0.25f, "net"); }, "ad_reward",
         "type:int state:int media:text revenue:float count:int"},
        {"ad revenue with type",
         [](AnalyticsMgr& a) { a.ReportAdRevenue(AdEventName::ad_native_finish, 2, 0.1f, "m", 1); }, "ad_native_finish",
         "state:int type:int revenue:float media:text"},
        {"ad revenue", [](AnalyticsMgr& a) { a.ReportAdRevenue(AdEventName::ad_interstitia_finish, 2, 0.1f, "m"); },
         "ad_interstitia_finish", "state:int revenue:float media:text"},
    };
    for (const CatalogueCase& test : cases) {
        const std::size_t before = Events().size();
        test.report(analytics);
        // Exactly one new event is required before the newest is inspected; otherwise a silent
        // call would be judged by the event of the row before it. ASSERT leaves the whole test, so
        // later rows do not run after a failure here.
        ASSERT_EQ(Events().size(), before + 1) << test.label;
        EXPECT_EQ(LastEvent().name, test.name) << test.label;
        EXPECT_EQ(Shape(LastEvent()), test.shape) << test.label;
    }
}

// ReportSet is given only the type and the model; series 2, chapter 1 and player level 1 are
// filled in by the report itself.
TEST_F(AnalyticsMgrTest, TypedEventsTakeTheirValuesFromTablesAndCounters) {
    analytics.ReportSet(2, 1003);
    EXPECT_EQ(LastEvent().Line(),
              "analytics event brick_set type=2 state=0 series=2 chapter=1 model=1003 player_level=1");
    // The stored statistic is set to 4 so that it can be told from the fallback count of 1.
    store->SetStatInt(StatKey::DiamondExchangeKey, 4, StoreCategory::Statistics);
    analytics.ReportDiamondExchange(4, 6, 1, 20);
    EXPECT_EQ(LastEvent().Line(), "analytics event brick_diamond_exchange type=4 state=6 number=1 cost=20 count=4");
    // The statistic still holds 4, but type 2 does not read it and reports count=1.
    analytics.ReportDiamondExchange(2, 6, 1, 20);
    EXPECT_EQ(LastEvent().Line(), "analytics event brick_diamond_exchange type=2 state=6 number=1 cost=20 count=1");
}

// The number is read with back() because it is the last property of both the click and the result.
// A successful result counts itself, so the first sends 1 and the second 2, while a click sends
// the current count without raising it.
TEST_F(AnalyticsMgrTest, PurchaseNumberCountsSuccessesPerItem) {
    analytics.ReportPurchaseResult(2, 5, "p", "Gift_VIP", "ok");
    EXPECT_EQ(platform::EventValueText(LastEvent().properties.back().second), "1");
    analytics.ReportPurchaseResult(2, 5, "p", "Gift_VIP", "ok");
    EXPECT_EQ(platform::EventValueText(LastEvent().properties.back().second), "2");
    analytics.ReportPurchaseClick(2, 5, "p", "Gift_VIP");
    EXPECT_EQ(platform::EventValueText(LastEvent().properties.back().second), "2");
    // Item 6 has its own count and starts at 0, although the type and both strings equal those of
    // item 5.
    analytics.ReportPurchaseClick(2, 6, "p", "Gift_VIP");
    EXPECT_EQ(platform::EventValueText(LastEvent().properties.back().second), "0");
}

TEST_F(AnalyticsMgrTest, AvatarActionTellsTheHomeScreenFromOtherScenes) {
    GameSceneServices::Install();
    SceneLoadMgr scenes;
    // No scene logic has been set yet, and that is reported as tab 2, the same as a scene other
    // than home.
    analytics.ReportAvatarAction(1, 7);
    EXPECT_EQ(LastEvent().Line(), "analytics event brick_avatar tab=2 type=1 avatar=7");
    struct Case {
        // A plain function pointer, so the lambdas in the table cannot capture; the scene factory
        // is handed in as an argument instead.
        std::unique_ptr<LogicSceneBase> (*make)(SceneLogics&);
        std::string tab;
    };
    const Case cases[] = {
        {[](SceneLogics& logics) { return logics.Home(0, nullptr, false); }, "tab=1"},
        {[](SceneLogics& logics) { return logics.Finish(1003); }, "tab=2"},
    };
    for (const Case& scene : cases) {
        scenes.SetLogic(scene.make(*SceneLogics::Get()));
        analytics.ReportAvatarAction(1, 7);
        EXPECT_EQ(LastEvent().Line(), "analytics event brick_avatar " + scene.tab + " type=1 avatar=7");
    }
}

// Four calls that must leave the event count unchanged: an empty event name even with a property,
// a chapter report whose second argument is 0, model 999999, and a gain of EXP, where the
// catalogue test shows COIN being sent.
TEST_F(AnalyticsMgrTest, SilentCasesSendNothing) {
    const std::size_t before = Events().size();
    analytics.ReportEvent("", {{"number", 1}});
    analytics.ReportChapter(1, 0);
    analytics.ReportSet(1, 999999);
    analytics.ReportProductGain(ItemType::EXP, 5, RewardSource::DayTask);
    EXPECT_EQ(Events().size(), before);
}

TEST_F(AnalyticsMgrTest, ChangedStatisticsArePushedBeforeTheNextEventOnly) {
    analytics.Init();
    // Drops the keys already marked as changed by making the player and by Init, so that only the
    // two statistics below are pending.
    store->ClearChangedKeys();
    store->SetStatInt(StatKey::PlayerLevel, 3, StoreCategory::Statistics);
    store->SetStatInt(StatKey::SpinCount, 2, StoreCategory::Statistics);
    // The empty name stops this event, and the pending keys must survive it; if they were cleared
    // here, the new values would not go out with the next real event.
    analytics.ReportEvent("", {});
    EXPECT_FALSE(store->GetChangedStatKeys().empty()) << "an unsent event keeps the changed keys";

    // The push is measured against this count, since earlier steps may have logged user properties
    // already.
    const std::size_t pushes = Logged("analytics", "user_properties").size();
    analytics.ReportEvent("brick_x", 1);
    const auto pushed = platform::EventLog::Shared().Records("analytics", "user_properties");
    ASSERT_EQ(pushed.size(), pushes + 1);
    // Two statistics changed but only PlayerLevel has a user property. The whole changed set is
    // cleared after the push, so SpinCount does not stay pending.
    EXPECT_EQ(Shape(pushed.back()), "player_level:int");
    EXPECT_TRUE(store->GetChangedStatKeys().empty()) << "the unmapped SpinCount is cleared too";
}

TEST_F(AnalyticsMgrTest, BaseUserPropertiesAreSuperAndUserProperties) {
    engine::PlayerPrefs::SetString("af_media_source", "organic");
    analytics.SetBaseUserProperties();
    const auto super = platform::EventLog::Shared().Records("analytics", "super_properties");
    ASSERT_FALSE(super.empty());
    // The two spaces after super_properties are where an event name would stand; this record has
    // none.
    EXPECT_EQ(super.back().Line(), "analytics super_properties  af_media_source=organic device_type=1 top_chapter=" +
                                       std::to_string(Data().themeChapter) + " platform=android");
    // The user properties must carry the same four keys in the same order as the super properties
    // above.
    EXPECT_EQ(Shape(platform::EventLog::Shared().Records("analytics", "user_properties").back()),
              "af_media_source:text device_type:int top_chapter:int platform:text");
}

} // namespace

} // namespace Game::Testing
