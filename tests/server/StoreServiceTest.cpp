/*
 * Buys products from the development store and has the server verify the receipts. Purchase
 * returns an order id and a signed receipt, and Verify sends both back with the product in a
 * user's name, where code 0 accepts and code 70 refuses. A purchase needs no login, while
 * verifying does. The last test goes through the client's LocalStore instead, to see that order
 * ids stay distinct when its order file is gone.
 */
#include "tests/server/ServerFixture.h"

#include "apps/brickyard-server/ReceiptSignature.h"

#include "engine/testing/TestEngine.h"
#include "platform/store/HttpStoreBackend.h"
#include "platform/store/LocalStore.h"

#include <filesystem>
#include <fstream>
#include <mutex>

namespace server::testing {
namespace {

constexpr const char* kProduct = "com.brickyard.gems.199";

class StoreServiceTest : public ServerFixture {
protected:
    // Each call gets a new request id, so it always pays for a new order. Tests that repeat or
    // look up a request pass their own id to the other overload.
    engine::Json Purchase(const std::string& productId) { return Purchase(productId, std::to_string(++requests)); }
    engine::Json Purchase(const std::string& productId, const std::string& requestId, bool lookUpOnly = false) {
        const engine::Json body{{"productId", productId}, {"requestId", requestId}, {"lookUpOnly", lookUpOnly}};
        return Body(client->Post(Api("store/purchase"), {}, engine::WriteJson(body), "application/json"));
    }
    engine::Json Verify(const TestUser& user, const std::string& productId, const std::string& orderId,
                        const std::string& receipt) {
        return Body(Message("store/verifyReceipt", user,
                            engine::Json{{"productId", productId}, {"orderId", orderId}, {"receipt", receipt}}));
    }

    int requests = 0;
};

TEST_F(StoreServiceTest, OnlyReceiptsTheServerSignedForTheirOrderVerify) {
    const TestUser ann = Login("ann");
    const engine::Json first = Purchase(kProduct)["data"];
    const engine::Json second = Purchase(kProduct)["data"];
    const std::string order = first["orderId"].get<std::string>();
    const std::string receipt = first["receipt"].get<std::string>();
    const std::string otherOrder = second["orderId"].get<std::string>();
    EXPECT_NE(order, otherOrder);
    EXPECT_EQ(Verify(ann, kProduct, order, receipt)["code"], 0);
    // Signed with the client's former key by anyone but this server, for another product or
    // order, or cut: refused.
    const std::string body = receipt.substr(0, receipt.rfind('.'));
    struct Forgery {
        const char* what;
        std::string product, order, receipt;
    };
    // Each case changes one thing against the receipt accepted above, so a receipt counts only for
    // the very product and order it was signed for.
    for (const Forgery& forged :
         {Forgery{"other product", "com.brickyard.vip", order, receipt},
          Forgery{"other order", kProduct, otherOrder, receipt},
          Forgery{"made-up signature", kProduct, order, body + "." + std::string(64, 'a')},
          Forgery{"no signature", kProduct, order, body}, Forgery{"empty", kProduct, order, ""}}) {
        EXPECT_EQ(Verify(ann, forged.product, forged.order, forged.receipt)["code"], 70) << forged.what;
    }
    // With the right user id but a wrong token the message fails with HTTP status 401, not with
    // the receipt code 70.
    TestUser stranger{ann.userId, "not-the-token"};
    EXPECT_EQ(Message("store/verifyReceipt", stranger, engine::Json::object())->status, 401);
}

TEST_F(StoreServiceTest, AReceiptSignedWithTheKeyTheClientOnceShippedIsRefused) {
    const TestUser ann = Login("ann");
    const std::string order = Purchase(kProduct)["data"]["orderId"].get<std::string>();
    // Product, order and time are all genuine here and only the key differs, so the refusal must
    // come from the signature.
    const std::string forged = ReceiptSignature("c9Fq2Lx7Vw4Rb8Nz1Hd6Tk3Ym5Pg0Js").Sign(kProduct, order, nowMillis);
    EXPECT_EQ(Verify(ann, kProduct, order, forged)["code"], 70);
}

TEST_F(StoreServiceTest, TheSigningKeyIsTheServersAndNoClientSettingHoldsIt) {
    EXPECT_FALSE(settings.storeReceiptKey.empty());
    // The fixture loads its settings from this same file, so the key they hold has to come from
    // somewhere else. The raw text is searched for both the name and the value, which would also
    // find the key under another name.
    std::ifstream clientSettings(std::string(BRICKYARD_CONTENT_DIR) + "/settings/build.json");
    const std::string text((std::istreambuf_iterator<char>(clientSettings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("storeReceiptKey"), std::string::npos);
    EXPECT_EQ(text.find(settings.storeReceiptKey), std::string::npos);
}

TEST_F(StoreServiceTest, ARequestIsPaidOnceAndItsOrderCanBeLookedUpWithoutPaying) {
    EXPECT_EQ(Purchase(kProduct, "r1", true)["code"], 404); // never paid: nothing to look up, nothing paid
    const engine::Json paid = Purchase(kProduct, "r1")["data"];
    // The request id decides whether something is paid. A repeat returns the whole stored answer,
    // receipt included, so a client that lost the reply can ask again without a second order.
    EXPECT_EQ(Purchase(kProduct, "r1")["data"], paid); // sent again: the same order
    EXPECT_EQ(Purchase(kProduct, "r1", true)["data"], paid);
    EXPECT_NE(Purchase(kProduct, "r2")["data"]["orderId"], paid["orderId"]);
    // An empty id and one of 65 characters are both refused with code 5.
    for (const std::string& bad : {std::string(), std::string(65, 'r')})
        EXPECT_EQ(Purchase(kProduct, bad)["code"], 5) << bad.size();
    EXPECT_EQ(
        Verify(Login("ann"), kProduct, paid["orderId"].get<std::string>(), paid["receipt"].get<std::string>())["code"],
        0);
}

TEST_F(StoreServiceTest, OrderIdsNeverRepeatAlsoAfterTheStoreFileIsSetAside) {
    engine::testing::TestEngine engine;
    const std::string catalogue = std::string(BRICKYARD_CONTENT_DIR) + "/settings/store.json";
    std::mutex mutex;
    std::vector<std::string> orders;
    // Every call builds a new LocalStore on the same data path, as a restarted client would.
    // WaitIdle has to come before the end, because the listener refers to local variables and the
    // orders are read afterwards. Restored purchases are skipped so that only new orders are
    // counted.
    auto buy = [&] {
        platform::LocalStore store(platform::StoreCatalogue::Load(catalogue), engine.dataPath(),
                                   std::make_unique<platform::HttpStoreBackend>(server->Origin() + Api("")));
        platform::StoreListener listener;
        listener.onPurchased = [&](const platform::StorePurchase& purchase) {
            std::lock_guard lock(mutex);
            if (!purchase.restored) orders.push_back(purchase.orderId);
        };
        store.SetListener(listener);
        store.Purchase(kProduct);
        store.WaitIdle();
    };
    buy();
    // The first store is already destroyed, so the second finds no order file. An id derived from
    // that file alone would start over and repeat the first one.
    std::filesystem::rename(engine.dataPath() + "/" + platform::StoreOrders::fileName,
                            engine.dataPath() + "/set-aside.sqlite");
    buy();
    // Stops the test here if a purchase failed, since the next line reads both entries.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_NE(orders[0], orders[1]);
}

} // namespace
} // namespace server::testing
