#pragma once

#include "engine/core/Resources.h"
#include "game/core/settings/BuildSettings.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PayMgr.h"
#include "game/shop/ShopWindows.h"
#include "game/ui/CommonWindows.h"
#include "platform/store/LocalReceiptVerifier.h"
#include "platform/store/LocalStore.h"
#include "tests/game/ui/ScreenFixture.h"

#include <memory>
#include <string>

namespace Game::Testing {

// A new player with the gift pack and purchase modules, the purchase module connected to a
// local store on the test's data folder with the shipped catalogue.
class ShopFixture : public ScreenFixture {
protected:
    ShopFixture() {
        UI::CommonWindows::RegisterTemplates();
        UI::ShopWindows::RegisterTemplates();
        gifts.Init();
        ConnectPay();
    }
    void ConnectPay() {
        const std::string key = BuildSettings::GetString("storeReceiptKey").Value();
        auto local = std::make_unique<platform::LocalStore>(
            platform::StoreCatalogue::Load(engine::Resources::contentDirectory() + "/settings/store.json"),
            engine.dataPath(), key);
        store_ = local.get();
        pay->SetupPrices();
        pay->ConnectStore(std::move(local), std::make_unique<platform::LocalReceiptVerifier>(key));
        Settle();
    }
    // A new purchase module (a new run) on the same saved data.
    void RestartPay() {
        pay.reset();
        pay = std::make_unique<PayMgr>();
        ConnectPay();
    }
    // The store answers everything asked so far and the main thread takes the answers.
    void Settle() {
        store_->WaitIdle();
        Frames(2);
    }
    // Buys through the purchase module; the callback's answer, once settled.
    std::pair<bool, std::string> Buy(const std::string& product, ProductId id) {
        std::pair<bool, std::string> answer{false, "no answer"};
        pay->Purchase(product, id, [&answer](bool success, const std::string& message) { answer = {success, message}; });
        Settle();
        return answer;
    }
    int Diamonds() const { return player->GetDiamonds(); }
    float Revenue() const { return store->GetStatFloat(StatKey::IapPurchaseNum, false, 9); }

    GiftPackMgr gifts;
    std::unique_ptr<PayMgr> pay = std::make_unique<PayMgr>();
    platform::LocalStore* store_ = nullptr;
};

} // namespace Game::Testing
