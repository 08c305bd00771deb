#include "platform/store/LocalStore.h"
#include "tests/platform/FakeStoreServers.h"

#include "engine/testing/TestEngine.h"
#include "engine/text/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// What the listener heard, from the store's thread.
struct Heard {
    std::mutex mutex;
    std::vector<std::string> lists;
    std::vector<StorePurchase> purchases;
    std::vector<std::string> failures;
};

class LocalStoreTest : public ::testing::Test {
public:
    LocalStoreTest() {
        catalogueFile_ = engine_.dataPath() + "/catalogue.json";
        std::ofstream(catalogueFile_) << R"({"currency":"USD","symbol":"$","products":[
            {"productId":"gems.small","type":"inapp","title":"Gems","description":"60 gems","priceMicros":990000},
            {"productId":"pack.vip","type":"inapp","title":"VIP","description":"30 days","priceMicros":4990000},
            {"productId":"broken","type":"inapp"}]})";
        Open();
    }
    void Open() {
        store_ = std::make_unique<LocalStore>(StoreCatalogue::Load(catalogueFile_), engine_.dataPath(),
                                              servers_.NewBackend());
        StoreListener listener;
        listener.onProducts = [this](const std::string& list) {
            std::lock_guard lock(heard_.mutex);
            heard_.lists.push_back(list);
        };
        listener.onPurchased = [this](const StorePurchase& purchase) {
            std::lock_guard lock(heard_.mutex);
            heard_.purchases.push_back(purchase);
        };
        listener.onPurchaseFailed = [this](const std::string& product, const std::string& reason) {
            std::lock_guard lock(heard_.mutex);
            heard_.failures.push_back(product + ":" + reason);
        };
        store_->SetListener(listener);
    }
    StorePurchase Buy(const std::string& product) {
        store_->Purchase(product);
        store_->WaitIdle();
        return heard_.purchases.back();
    }

    engine::testing::TestEngine engine_;
    std::string catalogueFile_;
    Heard heard_;
    testing::FakeStoreServers servers_;
    std::unique_ptr<LocalStore> store_;
};

TEST_F(LocalStoreTest, ProductListFollowsTheRequestedOrderAndSkipsUnknownIds) {
    store_->RequestProducts({"pack.vip", "missing", "broken", "gems.small"});
    store_->WaitIdle();
    ASSERT_EQ(heard_.lists.size(), 1u);
    const engine::Json list = engine::ParseJson(heard_.lists[0]).Value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(engine::AsString(list[0]["productId"]), "pack.vip");
    EXPECT_EQ(engine::AsString(list[0]["price"]), "$4.99");
    EXPECT_EQ(engine::AsString(list[0]["price_amount"]), "4.99");
    EXPECT_EQ(engine::AsLong(list[0]["price_amount_micros"]), 4990000);
    EXPECT_EQ(engine::AsString(list[0]["price_currency_code"]), "USD");
    EXPECT_EQ(engine::AsString(list[1]["title"]), "Gems");
}

TEST_F(LocalStoreTest, APurchaseCompletesWithTheOrderAndReceiptOfTheServers) {
    const StorePurchase first = Buy("gems.small");
    const StorePurchase second = Buy("gems.small");
    EXPECT_FALSE(first.restored);
    EXPECT_NE(first.orderId, second.orderId);
    EXPECT_EQ(first.receipt, testing::FakeStoreServers::Receipt("gems.small", first.orderId));
    EXPECT_EQ(store_->OrderCount(), 2);
}

TEST_F(LocalStoreTest, TheSheetShowsNameAndPriceAndOnlyAConfirmedSheetCharges) {
    std::vector<std::string> shown;
    std::vector<std::function<void(bool)>> answers;
    store_->SetPurchaseSheet([&](const std::string& title, const std::string& price, std::function<void(bool)> answer) {
        shown.push_back(title + " " + price);
        answers.push_back(std::move(answer));
    });
    store_->Purchase("pack.vip");
    store_->Purchase("missing"); // no sheet for a product the store does not sell
    store_->WaitIdle();
    EXPECT_EQ(shown, std::vector<std::string>{"VIP $4.99"});
    EXPECT_EQ(heard_.failures, std::vector<std::string>{"missing:unknown product"});
    EXPECT_TRUE(heard_.purchases.empty()) << "nothing is charged while the sheet is up";
    answers[0](false);
    EXPECT_EQ(store_->OrderCount(), 0);
    EXPECT_EQ(heard_.failures.back(), "pack.vip:cancelled");

    store_->Purchase("gems.small");
    store_->WaitIdle();
    ASSERT_EQ(answers.size(), 2u);
    answers[1](true);
    EXPECT_EQ(store_->OrderCount(), 1);
    ASSERT_EQ(heard_.purchases.size(), 1u);
    EXPECT_EQ(heard_.purchases[0].productId, "gems.small");
    EXPECT_EQ(heard_.purchases[0].receipt,
              testing::FakeStoreServers::Receipt("gems.small", heard_.purchases[0].orderId));

    store_->Purchase("pack.vip");
    store_->WaitIdle();
    store_.reset();
    answers[2](true); // answered after the store closed: dropped
}

TEST_F(LocalStoreTest, ScriptedFailureUnknownProductUnreachableServersAndForgedReceipt) {
    store_->script().FailNextPurchase("user cancelled");
    store_->Purchase("gems.small");
    store_->Purchase("missing");
    servers_.answering = false;
    store_->Purchase("gems.small");
    store_->WaitIdle();
    EXPECT_EQ(heard_.failures, (std::vector<std::string>{"gems.small:user cancelled", "missing:unknown product",
                                                         "gems.small:store servers not reached"}));
    EXPECT_TRUE(heard_.purchases.empty());
    EXPECT_EQ(store_->OrderCount(), 0);

    servers_.answering = true;
    store_->script().ForgeNextReceipt();
    const StorePurchase forged = Buy("gems.small");
    EXPECT_NE(forged.receipt, testing::FakeStoreServers::Receipt("gems.small", forged.orderId));
    const StorePurchase honest = Buy("gems.small");
    EXPECT_EQ(honest.receipt, testing::FakeStoreServers::Receipt("gems.small", honest.orderId));
}

TEST_F(LocalStoreTest, HeldAnswersWaitForTheRelease) {
    store_->script().HoldAnswers();
    store_->Purchase("gems.small");
    {
        std::lock_guard lock(heard_.mutex);
        EXPECT_TRUE(heard_.purchases.empty());
    }
    store_->script().ReleaseAnswers();
    store_->WaitIdle();
    EXPECT_EQ(heard_.purchases.size(), 1u);
}

TEST_F(LocalStoreTest, OrdersNotFinishedAreHandedOverToEveryNewListener) {
    const StorePurchase kept = Buy("pack.vip");
    const StorePurchase granted = Buy("gems.small");
    store_->FinishOrder(granted.orderId);
    store_.reset();
    heard_.purchases.clear();
    Open();
    store_->WaitIdle();
    ASSERT_EQ(heard_.purchases.size(), 1u);
    EXPECT_EQ(heard_.purchases[0].orderId, kept.orderId);
    EXPECT_EQ(heard_.purchases[0].receipt, kept.receipt);
    EXPECT_TRUE(heard_.purchases[0].restored);
}

TEST_F(LocalStoreTest, RestoresHandOverTheProductsOwnOrdersAgain) {
    const StorePurchase bought = Buy("pack.vip");
    store_->FinishOrder(bought.orderId);
    store_->ReportRestored("pack.vip");
    store_->ReportRestored("gems.small"); // bought elsewhere: the servers issue it once
    store_->ReportRestored("gems.small");
    store_->WaitIdle();
    ASSERT_EQ(heard_.purchases.size(), 4u);
    EXPECT_EQ(heard_.purchases[1].orderId, bought.orderId);
    EXPECT_TRUE(heard_.purchases[1].restored);
    EXPECT_EQ(heard_.purchases[2].productId, "gems.small");
    EXPECT_EQ(heard_.purchases[3].orderId, heard_.purchases[2].orderId);
    EXPECT_EQ(servers_.issued, 2);
}

TEST_F(LocalStoreTest, ReplayedOrdersSurviveARestart) {
    const StorePurchase bought = Buy("pack.vip");
    store_->FinishOrder(bought.orderId);
    store_.reset();
    Open();
    store_->Replay(bought.orderId);
    store_->Replay("BY.unknown");
    store_->WaitIdle();
    ASSERT_EQ(heard_.purchases.size(), 2u);
    const StorePurchase replayed = heard_.purchases.back();
    EXPECT_EQ(replayed.orderId, bought.orderId);
    EXPECT_EQ(replayed.receipt, bought.receipt);
    EXPECT_EQ(replayed.productId, "pack.vip");
    EXPECT_TRUE(replayed.restored);
    EXPECT_EQ(store_->OrderCount(), 1);
}

TEST_F(LocalStoreTest, APurchasePaidWhoseAnswerWasLostIsLookedUpAndHandedOverAtTheNextStart) {
    servers_.answerLost = true; // paid, then the game dies or the answer is lost
    store_->Purchase("gems.small");
    store_->WaitIdle();
    EXPECT_EQ(servers_.issued, 1);
    EXPECT_EQ(heard_.failures.size(), 1u);
    store_.reset();
    servers_.answerLost = false;
    Open();
    store_->WaitIdle();
    ASSERT_EQ(heard_.purchases.size(), 1u);
    EXPECT_EQ(heard_.purchases[0].orderId, "BY.T1");
    EXPECT_TRUE(heard_.purchases[0].restored);
    EXPECT_EQ(servers_.issued, 1); // looked up, not paid again
    store_->FinishOrder("BY.T1");
    store_.reset();
    heard_.purchases.clear();
    Open();
    store_->WaitIdle();
    EXPECT_TRUE(heard_.purchases.empty());
    EXPECT_EQ(servers_.issued, 1);
}

TEST_F(LocalStoreTest, ARequestTheServersNeverPaidIsForgottenAndNeverCharged) {
    servers_.answering = false; // not reached: it may have been paid, so it is kept
    store_->Purchase("gems.small");
    store_->WaitIdle();
    store_.reset();
    Open(); // still not reached
    store_->WaitIdle();
    servers_.answering = true;
    store_.reset();
    Open(); // looked up: never paid, forgotten
    store_->WaitIdle();
    store_.reset();
    Open();
    store_->WaitIdle();
    EXPECT_TRUE(heard_.purchases.empty());
    EXPECT_EQ(servers_.issued, 0);
    EXPECT_EQ(servers_.lookUps, 2); // the last start had nothing to look up
    EXPECT_EQ(store_->OrderCount(), 0);
}

} // namespace
} // namespace platform
