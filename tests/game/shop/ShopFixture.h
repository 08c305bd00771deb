#pragma once

#include "engine/core/Resources.h"
#include "game/profile/ProfileWindows.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PayMgr.h"
#include "game/shop/ShopWindows.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/Table.h"
#include "game/ui/CommonWindows.h"
#include "platform/store/LocalStore.h"
#include "tests/game/ui/HomeFixture.h"
#include "tests/platform/FakeStoreServers.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Game::Testing {

// A new player in the home scene with the gift pack and purchase modules, the purchase module
// connected to a local store on the test's data folder with the shipped catalogue, paid and
// checked at stand-in servers.
class ShopFixture : public HomeFixture {
protected:
    ShopFixture() {
        UI::CommonWindows::RegisterTemplates();
        UI::ShopWindows::RegisterTemplates();
        UI::ProfileWindows::InstallAvatarItemView(); // the boot installs the avatar pictures
        gifts.Init();
        ConnectPay();
    }
    void ConnectPay() {
        auto local = std::make_unique<platform::LocalStore>(
            platform::StoreCatalogue::Load(engine::Resources::contentDirectory() + "/settings/store.json"),
            engine.dataPath(), servers.NewBackend());
        store_ = local.get();
        pay->SetupPrices();
        pay->ConnectStore(std::move(local), servers.NewVerifier());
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
        pay->Purchase(product, id, [&answer](bool success, const std::string& message) {
            answer = {success, message};
        });
        Settle();
        return answer;
    }
    // The gift module's packs become this master-path chain of (id, rewards, PurchaseItem id), each
    // pack holding the sets `setIds`; the table lives as long as the test.
    void UseMasterPath(const std::vector<std::tuple<int, const char*, int>>& packs, const char* setIds = "") {
        Table<GiftPack_TableItem>::RowMap rows;
        for (const auto& [id, reward, product] : packs) {
            auto row = std::make_unique<GiftPack_TableItem>();
            row->id = id;
            row->rewardStr = reward;
            row->giftType = static_cast<int>(GiftPackKind::MasterPath);
            row->productId = product;
            row->rewardSetStr = setIds;
            row->Init();
            rows.emplace_back(std::to_string(id), std::move(row));
        }
        packTable_ = std::make_unique<Table<GiftPack_TableItem>>(std::move(rows));
        gifts.InitPacks(*packTable_);
    }
    int Diamonds() const { return player->GetDiamonds(); }
    float Revenue() const { return store->GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics); }

    platform::testing::FakeStoreServers servers;
    std::unique_ptr<PayMgr> pay = std::make_unique<PayMgr>();
    platform::LocalStore* store_ = nullptr;
    std::unique_ptr<Table<GiftPack_TableItem>> packTable_;
};

} // namespace Game::Testing
