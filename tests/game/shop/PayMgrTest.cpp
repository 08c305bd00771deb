#include "engine/core/PlayerPrefs.h"
#include "game/activities/BattlePassMgr.h"
#include "game/save/BattlePassData.h"
#include "game/shop/PurchaseSheetUI.h"
#include "tests/game/sdk/SdkFixture.h"
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>

namespace Game {
namespace {

constexpr const char* kGems199 = "com.brickyard.gems.199";
constexpr const char* kVip = "com.brickyard.vip";

class PayMgrTest : public Testing::ShopFixture {
protected:
    // Whether the attribution service logged this event line ("attribution event NAME key=value ...").
    static bool AttributionSent(const std::string& line) {
        // The whole line is compared, so the order of the keys and the printed form of the numbers
        // matter: revenue=1.990 would not match revenue=1.99.
        const auto records = platform::EventLog::Shared().Records("attribution", "event");
        return std::any_of(records.begin(), records.end(), [&](const auto& record) { return record.Line() == line; });
    }
    // Counts logged calls by their beginning, so a test names just the leading fields. A space at
    // the end of the prefix closes the last value: "purchase=2 " does not also count purchase=23.
    static int IapReports(const std::string& prefix) {
        const auto& calls = CallLog::calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
            return call.starts_with("AnalyticsMgr.ReportEvent iap_purchase " + prefix);
        }));
    }
};

TEST_F(PayMgrTest, PricesComeFromTheStoreListAndTheTableAndTheListIsCached) {
    // The fixture has already connected the store, so its list is in place. A product missing from
    // it reads as empty text and an amount of 0, not as an error.
    EXPECT_EQ(pay->GetPriceText(kGems199), "$1.99");
    EXPECT_EQ(pay->GetPriceText("com.brickyard.unknown"), "");
    EXPECT_FLOAT_EQ(pay->GetPriceAmount(kVip), 4.99f);
    EXPECT_FLOAT_EQ(pay->GetPriceAmount("com.brickyard.unknown"), 0.0f);
    EXPECT_NE(engine::PlayerPrefs::GetString(PayMgr::kPriceCacheKey, "").find(kGems199), std::string::npos);
    // A new run knows the prices from the cache before the store answers.
    pay.reset();
    PayMgr later;
    // This module is never connected to a store, so its price text cannot come from a store's
    // answer.
    later.SetupPrices();
    EXPECT_EQ(later.GetPriceText(kVip), "$4.99");
}

TEST_F(PayMgrTest, ProductListParsing) {
    // Kept to prove at the end that the parsed lists replaced the text cached when the store
    // connected.
    const std::string cached = engine::PlayerPrefs::GetString(PayMgr::kPriceCacheKey, "");
    struct Case {
        const char* text;
        const char* product;
        const char* price;
    } cases[] = {
        {R"([{"productId":"a","price":"$1"},{"productId":"a","price":"$2"}])", "a", "$2"}, // the second wins
        {R"([{"productId":"b","type":"inapp"}])", "b", ""},                                // no price
        {R"([{"productId":"c","price":"$3","price_amount_micros":3000000}])", "c", "$3"},
    };
    // All cases run on one module, one after the other, and the cache check below starts from the
    // last of them.
    for (const Case& c : cases) {
        pay->ParsePriceList(c.text);
        EXPECT_EQ(pay->GetPriceText(c.product), c.price) << c.text;
    }
    // 3000000 micros are 3 whole units, matching the "$3" of the same entry.
    EXPECT_EQ(pay->productInfos.at("c").priceAmountMicros, "3000000"); // a number as its text
    const std::string last = engine::PlayerPrefs::GetString(PayMgr::kPriceCacheKey, "");
    // An empty array, an object in place of an array and text that is no JSON must all leave the
    // cache as it was, so a bad answer cannot wipe known prices.
    for (const char* ignored : {"[]", "{\"productId\":\"d\"}", "not json"}) {
        pay->ParsePriceList(ignored);
        EXPECT_EQ(engine::PlayerPrefs::GetString(PayMgr::kPriceCacheKey, ""), last) << ignored;
    }
    EXPECT_NE(cached, last);
}

TEST_F(PayMgrTest, ACompletedPurchaseAnswersTheScreenCountsAndReports) {
    // On success the callback's message is the order id; on failure the same string carries the
    // reason.
    const auto [success, order] = Buy(kGems199, ProductId::DiamondStore_199);
    EXPECT_TRUE(success);
    EXPECT_TRUE(order.starts_with("BY."));
    EXPECT_TRUE(pay->WasGranted(order));
    // One purchase moves four separate records: the product's own count, the total, the saved
    // statistic and the revenue. A change to the purchase path has to keep them in step.
    EXPECT_EQ(pay->GetBuyCount(kGems199), 1);
    EXPECT_EQ(pay->GetTotalBuyCount(), 1);
    EXPECT_EQ(store->GetStatInt(StatKey::IapPurchaseTimes, 0, false, StoreCategory::Statistics), 1);
    EXPECT_NEAR(Revenue(), 1.99f, 1e-4);
    EXPECT_TRUE(AttributionSent("attribution event Total_iap_revenue num=1 revenue=1.99"));
    EXPECT_TRUE(AttributionSent("attribution event x3_purchase DiamondStore_199=1.99"));
    EXPECT_TRUE(AttributionSent("attribution event af_purchase af_content_id=com.brickyard.gems.199 af_price=1.99 "
                                "af_currency=USD af_revenue=1.99"));
    EXPECT_EQ(CountCalls("AttributionMgr.ReportEvent iap_purchase_199=1"), 1); // the product's event
    EXPECT_EQ(IapReports("type=3 state=0 purchase=2 "), 1);                    // PurchaseItem row 2
}

TEST_F(PayMgrTest, FailedForgedAndUnknownPurchasesGrantNothing) {
    // The script applies to one purchase, so the next Buy gets through the store and fails at the
    // receipt check instead.
    store_->script().FailNextPurchase("user cancelled");
    EXPECT_EQ(Buy(kGems199, ProductId::DiamondStore_199), std::make_pair(false, std::string("user cancelled")));
    store_->script().ForgeNextReceipt();
    EXPECT_EQ(Buy(kGems199, ProductId::DiamondStore_199),
              std::make_pair(false, std::string(PayMgr::kUnverifiedMessage)));
    // Just the flag is checked here, since the text for a product outside the catalogue is not
    // fixed by this test.
    EXPECT_FALSE(Buy("com.brickyard.unknown", ProductId::NONE).first);
    EXPECT_EQ(pay->GetBuyCount(kGems199), 0);
    EXPECT_FLOAT_EQ(Revenue(), 0.0f);
    // Guards against an event sent with zero values, which the revenue check above would not
    // notice.
    EXPECT_FALSE(AttributionSent("attribution event Total_iap_revenue num=0 revenue=0"));
    EXPECT_EQ(IapReports("type=3"), 0);
}

TEST_F(PayMgrTest, TheLocalStoreChargesOnlyAfterItsSheetIsConfirmed) {
    // With this hook set, a purchase stops at the window and goes on when one of its buttons is
    // clicked.
    store_->SetPurchaseSheet(&PayMgr::ShowPurchaseSheet);
    const int diamonds = Diamonds();
    std::vector<bool> answers;
    // The fixture's Buy is no use here because it returns no window to click. The answers go into
    // a vector outside the lambda, so a callback that runs twice would show up as an extra entry.
    const auto buy = [&] {
        pay->Purchase(kGems199, ProductId::DiamondStore_199,
                      [&](bool success, const std::string&) { answers.push_back(success); });
        Settle();
        return ui.FindWindow<UI::PurchaseSheetUI>(UI::PurchaseSheetUI::kWindow);
    };
    UI::PurchaseSheetUI* sheet = buy();
    ASSERT_NE(sheet, nullptr);
    // The title is the product id without its "com.brickyard." prefix.
    EXPECT_EQ(sheet->titleTxt->text(), "gems.199");
    EXPECT_EQ(sheet->priceTxt->text(), "$1.99");
    EXPECT_EQ(ui.TopWindow(), sheet);
    EXPECT_TRUE(answers.empty()) << "nothing is charged while the sheet asks";
    sheet->cancelBtn->onClick.Invoke();
    Settle();
    // Cancelling is an answer too: the callback runs once with false, so a waiting screen is
    // released.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Diamonds(), diamonds);
    EXPECT_EQ(pay->GetBuyCount(kGems199), 0);
    EXPECT_EQ(store_->OrderCount(), 0);

    buy()->buyBtn->onClick.Invoke();
    Settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(pay->GetBuyCount(kGems199), 1);
    // One order after two attempts shows that the cancelled one left nothing behind.
    EXPECT_EQ(store_->OrderCount(), 1);
    EXPECT_EQ(ui.FindEntry(UI::PurchaseSheetUI::kWindow), nullptr);
}

TEST_F(PayMgrTest, ARestoredPurchaseIsDeliveredByItsProduct) {
    const int before = Diamonds();
    // No callback is registered for these, so PayMgr must find the goods from the product id
    // alone.
    store_->ReportRestored(kGems199);
    store_->ReportRestored(kVip);
    Settle();
    EXPECT_EQ(Diamonds(), before + 100); // DiamondStore row 1
    EXPECT_TRUE(gifts.IsVipActive());
    EXPECT_EQ(pay->GetBuyCount(kVip), 1);
    // Each is reported as the product of its own PurchaseItem row.
    EXPECT_TRUE(AttributionSent("attribution event x3_purchase DiamondStore_199=1.99"));
    EXPECT_TRUE(AttributionSent("attribution event x3_purchase Gift_VIP=4.99"));
    EXPECT_EQ(IapReports("type=3 state=0 purchase=31 "), 1);
}

TEST_F(PayMgrTest, RestoresGrantEachOrderOnce) {
    const int before = Diamonds();
    store_->ReportRestored(kGems199); // a purchase made elsewhere: the servers issue its order
    store_->ReportRestored(kGems199);
    Settle();
    // The new module has no memory of the first grant, so the third restore is held back by saved
    // data.
    RestartPay();
    store_->ReportRestored(kGems199);
    Settle();
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(pay->GetBuyCount(kGems199), 1);
    EXPECT_EQ(servers.issued, 1);
}

TEST_F(PayMgrTest, TheGrantIsKeptWithItsGoodsWithoutWaitingForATick) {
    const int before = Diamonds();
    std::string order;
    pay->Purchase(kGems199, ProductId::DiamondStore_199, [&](bool success, const std::string& message) {
        ASSERT_TRUE(success);
        order = message;
        // Delivery runs inside the callback, so the goods and the record of the grant belong to
        // the same step.
        pay->DeliverProduct(Product::Of(kGems199), message); // the screen's grant
    });
    Settle();
    ASSERT_FALSE(order.empty());
    // Killed now, before any tick: a new process reads back what was written.
    pay.reset();
    // The player data is read back before the new module connects. Lost goods would leave the
    // diamonds at +0 and a second delivery would make them +200, so +100 proves that both the
    // goods and the grant were written.
    Restart();
    player->Init();
    pay = std::make_unique<PayMgr>();
    ConnectPay();
    EXPECT_TRUE(pay->WasGranted(order));
    EXPECT_EQ(Diamonds(), before + 100);
}

TEST_F(PayMgrTest, AnOrderNotGrantedIsDeliveredAtTheNextStartAndOnlyThen) {
    const int before = Diamonds();
    // An unanswered check gives the same message as a forged receipt, but the order stays open and
    // can still be delivered later.
    servers.checking = false; // paid, but the receipt check gets no answer
    EXPECT_EQ(Buy(kGems199, ProductId::DiamondStore_199),
              std::make_pair(false, std::string(PayMgr::kUnverifiedMessage)));
    EXPECT_EQ(Diamonds(), before);
    servers.checking = true;
    RestartPay(); // the next start: the store hands the paid order over again
    EXPECT_EQ(Diamonds(), before + 100);
    // Taken after the late delivery, so either of the next two starts would raise it if it checked
    // the order again.
    const int checks = servers.checked;
    RestartPay();
    RestartPay();
    EXPECT_EQ(Diamonds(), before + 100);
    EXPECT_EQ(servers.checked, checks); // a granted order is finished, not checked or granted again
    EXPECT_EQ(pay->GetBuyCount(kGems199), 1);
}

TEST_F(PayMgrTest, AReplayedOrderGrantsNothingTwiceAlsoInALaterRun) {
    const auto [success, order] = Buy(kGems199, ProductId::DiamondStore_199);
    ASSERT_TRUE(success);
    // Buy's callback stores the answer and grants nothing, so the 100 diamonds are still to come.
    // The explicit delivery adds them, and the two replays must add none.
    const int diamonds = Diamonds();
    pay->DeliverProduct(Product::Of(kGems199), order); // the screen's grant, once
    store_->Replay(order);
    Settle();
    RestartPay();
    store_->Replay(order);
    Settle();
    EXPECT_EQ(Diamonds(), diamonds + 100);
    EXPECT_EQ(pay->GetBuyCount(kGems199), 1);
    EXPECT_TRUE(pay->WasGranted(order));
}

TEST_F(PayMgrTest, ProductsWithoutAWaitingScreenAreRoutedByTheirRow) {
    EXPECT_EQ(Product::Of("com.brickyard.noads").id, ProductId::RemoveAd);
    EXPECT_EQ(Product::Of("com.brickyard.noads").rowId, 32);
    pay->DeliverProduct(Product::Of("com.brickyard.noads"), "o1");
    EXPECT_EQ(Data().buyRemoveAdFlag, 1);
    pay->DeliverProduct(Product::Of("com.brickyard.pack.daily"), "o2");
    EXPECT_EQ(gifts.GetDailyBuyFlag(), 1);
    const int diamonds = Diamonds();
    // Not in the table, NONE, and a row value that names no product: nothing is delivered.
    for (const Product& nothing : {Product::Of("x"), Product{"x", ProductId::NONE}, Product{"x", ProductId{99}}}) {
        // Row 0 stands for no row.
        EXPECT_EQ(nothing.rowId, 0);
        pay->DeliverProduct(nothing, "o3");
    }
    // The diamonds were read before the three empty deliveries, so the exact 14000 also proves
    // that those gave nothing.
    pay->DeliverProduct(Product::Of("com.brickyard.gems.9999"), "o4");
    EXPECT_EQ(Diamonds(), diamonds + 14000);
}

TEST_F(PayMgrTest, AStandingPassPurchaseUnlocksItsPremiumTrack) {
    BattlePassMgr passes;
    BattlePassData pass;
    const Product premium = Product::Of("com.brickyard.pass.premium");
    ASSERT_EQ(premium.id, ProductId::BP);
    // A delivery with no pass record must return without touching it.
    pay->DeliverProduct(premium, "o5"); // no record yet: nothing to unlock
    passes.passData = &pass;
    pay->DeliverProduct(premium, "o6");
    EXPECT_TRUE(pass.isBuy);
}

TEST_F(PayMgrTest, TotalCountCoversOnlyListedProducts) {
    // Seeds a count of 4 under an unlisted id. After one VIP purchase the total is 1, where a sum
    // over all saved keys would give 5.
    store->SetInt("com.brickyard.never.listed", 4, false, StoreCategory::CheckInAndMovedKeys);
    pay->AddBuyCount(kVip);
    EXPECT_EQ(pay->GetTotalBuyCount(), 1);
    pay->AddRevenue("com.brickyard.never.listed");
    EXPECT_FLOAT_EQ(Revenue(), 0.0f);
}

} // namespace
} // namespace Game
