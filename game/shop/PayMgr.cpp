/*
 * Runs purchases from a screen's request to the saved grant, and keeps the price data that offers
 * and reports read. Store answers are moved to the main thread, where OnPurchased drops orders
 * already granted or being checked, has the receipt verified, and passes a verified order to
 * CompletePurchase. The goods come from the waiting screen's callback or, when no screen waits,
 * from DeliverProduct. Goods, counters and the order's granted mark are written in one commit, and
 * the reports follow it. SetupPrices fills the table prices that the revenue figures use, so it
 * has to run before purchases are completed.
 */
#include "game/shop/PayMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/Json.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/BattlePassMgr.h"
#include "game/activities/SeasonBattlePassActivity.h"
#include "game/core/window/UIMgr.h"
#include "game/net/ServerUrls.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/sdk/QUZELThreadDispatcher.h"
#include "game/shop/GiftPackMgr.h"
#include "game/shop/PurchaseSheetUI.h"
#include "game/shop/ServerReceiptVerifier.h"
#include "game/shop/ShopReports.h"
#include "game/tables/TableMgr.h"
#include "platform/store/HttpStoreBackend.h"
#include "platform/store/LocalStore.h"

#include <numeric>

namespace Game {

namespace {

constexpr int kNoAdsPlace = 4;
constexpr int kNoAdsPurchase = 601;
// The store area of the purchase module's own "iap_purchase" reports: the store, not a screen.
constexpr int kStoreState = 0;

// Store answers come on the store's thread; the game handles them on the main thread.
void OnMainThread(std::function<void()> work) { QUZELThreadDispatcher::RunOnMainThread(std::move(work)); }

// The text of a JSON value: a string's characters, anything else as written.
std::string TextOf(const engine::Json& value) {
    return value.is_string() ? engine::AsString(value) : engine::WriteJson(value);
}

// Formats the bare number without a currency sign; callers that need the currency send it as a
// field of its own.
std::string MoneyText(float amount) { return engine::Format("{0}", amount); }

} // namespace

void PayMgr::SetupPrices() {
    // The list saved from an earlier run lets labels show prices before the store has answered; a
    // fresh list later replaces the entries it names.
    const std::string cached = engine::PlayerPrefs::GetString(kPriceCacheKey, "");
    if (!cached.empty()) ParsePriceList(cached);
    // These are the table's amounts, kept apart from the store's price texts. Revenue is summed
    // from them, so it does not depend on the player's local currency.
    if (TableMgr* tables = TableMgr::Instance())
        for (const auto* row : tables->purchaseItemTable.Items()) priceAmounts[row->productStrEn] = row->price;
}

void PayMgr::ConnectStore(std::unique_ptr<platform::Store> store, std::unique_ptr<platform::ReceiptVerifier> verifier) {
    QUZELThreadDispatcher::Initialize();
    store_ = std::move(store);
    verifier_ = std::move(verifier);
    platform::StoreListener listener;
    // Each listener copies its arguments, since the references end with the store's call while the
    // work may run later. The manager is looked up when the work runs and not captured, so an
    // answer that comes after it is gone does nothing.
    listener.onProducts = [](const std::string& list) {
        OnMainThread([list] {
            if (PayMgr* pay = PayMgr::Instance()) pay->ParsePriceList(list);
        });
    };
    listener.onPurchased = [](const platform::StorePurchase& purchase) {
        OnMainThread([purchase] {
            if (PayMgr* pay = PayMgr::Instance()) pay->OnPurchased(purchase);
        });
    };
    listener.onPurchaseFailed = [](const std::string& productId, const std::string& reason) {
        OnMainThread([productId, reason] {
            if (PayMgr* pay = PayMgr::Instance()) pay->OnPurchaseFailed(productId, reason);
        });
    };
    // The listener has to be in place before the products are requested, or the answer could find
    // nobody to take it.
    store_->SetListener(std::move(listener));
    std::vector<std::string> ids;
    if (TableMgr* tables = TableMgr::Instance())
        for (const auto* row : tables->purchaseItemTable.Items()) ids.push_back(row->productStrEn);
    store_->RequestProducts(std::move(ids));
}

void PayMgr::ConnectLocalStore() {
    const std::string catalogue = engine::Resources::contentDirectory() + "/settings/store.json";
    auto store = std::make_unique<platform::LocalStore>(
        platform::StoreCatalogue::Load(catalogue), engine::Application::persistentDataPath(),
        std::make_unique<platform::HttpStoreBackend>(ServerUrls::GetApiBaseUrl()));
    store->SetPurchaseSheet(&PayMgr::ShowPurchaseSheet);
    ConnectStore(std::move(store), std::make_unique<ServerReceiptVerifier>());
}

// Asks the player to confirm a purchase. If the sheet cannot be opened, the answer is false, so
// the store is not left waiting for a reply that no window can give.
void PayMgr::ShowPurchaseSheet(const std::string& title, const std::string& price, std::function<void(bool)> answer) {
    OnMainThread([request = UI::PurchaseSheetUI::Request{title, price, std::move(answer)}] {
        UIMgr* windows = UIMgr::Instance();
        if (!windows || !windows->Open(UI::PurchaseSheetUI::kWindow, request)) request.answer(false);
    });
}

// --- Catalogue ---

std::string PayMgr::GetPriceText(const std::string& productId) const {
    // An empty text means the price is unknown; PackPurchase::ShowPrice relies on that to keep the
    // label as it is.
    const auto found = productInfos.find(productId);
    return found == productInfos.end() ? std::string() : found->second.price;
}

float PayMgr::GetPriceAmount(const std::string& productId) const {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return 0.0f;
    for (const auto* row : tables->purchaseItemTable.Items())
        if (row->productStrEn == productId) return row->price;
    return 0.0f;
}

// Takes both the saved list and the store's answer. Text that is not a JSON array, or an empty
// array, returns before the cache is written, so a bad answer cannot wipe the prices known so far.
void PayMgr::ParsePriceList(const std::string& text) {
    const auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed.Value().is_array()) return;
    if (parsed.Value().empty()) return;
    engine::PlayerPrefs::SetString(kPriceCacheKey, text);
    // Pairs each JSON key with the member it fills, so a new field needs only a new line here. A
    // number is stored as its text, for example 4990000 as "4990000", and a missing key leaves the
    // member empty.
    static const std::pair<const char*, std::string StoreProductInfo::*> kFields[] = {
        {"productId", &StoreProductInfo::productIdentifier},
        {"type", &StoreProductInfo::type},
        {"price", &StoreProductInfo::price},
        {"price_amount", &StoreProductInfo::priceAmount},
        {"price_amount_micros", &StoreProductInfo::priceAmountMicros},
        {"price_currency_code", &StoreProductInfo::priceCurrencyCode},
        {"title", &StoreProductInfo::title},
        {"description", &StoreProductInfo::description},
    };
    for (const engine::Json& element : parsed.Value()) {
        StoreProductInfo info;
        for (const auto& [key, field] : kFields)
            if (const engine::Json* value = engine::FindMember(element, key)) info.*field = TextOf(*value);
        // An entry without a product id cannot be keyed; it is left out.
        if (!info.productIdentifier.empty()) SetProductInfo(info);
    }
}

// A later entry with the same id replaces the earlier one whole; products that a new list does not
// name keep their old entry.
void PayMgr::SetProductInfo(const StoreProductInfo& info) { productInfos[info.productIdentifier] = info; }

// --- Counters and reports ---

int PayMgr::GetBuyCount(const std::string& productId) const {
    // The product id itself is the save key of its counter, and a product never bought counts as
    // 0.
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetInt(productId, 0, false, StoreCategory::CheckInAndMovedKeys) : 0;
}

int PayMgr::GetTotalBuyCount() const {
    // Sums over the products in the price list, so purchases of a product that is not listed are
    // left out of the total.
    return std::accumulate(productInfos.begin(), productInfos.end(), 0,
                           [this](int sum, const auto& entry) { return sum + GetBuyCount(entry.first); });
}

void PayMgr::AddBuyCount(const std::string& productId) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Raises two counters: the one of this product, say from 2 to 3, and the statistic that counts
    // purchases of all products together.
    store->SetInt(productId, GetBuyCount(productId) + 1, false, StoreCategory::CheckInAndMovedKeys);
    store->AddStatInt(StatKey::IapPurchaseTimes, 1, false, StoreCategory::Statistics);
}

void PayMgr::AddRevenue(const std::string& productId) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    const auto found = priceAmounts.find(productId);
    // A product without a table price adds 0, so the purchase is still counted by AddBuyCount but
    // leaves the sum unchanged. With 10 saved and a price of 5, the new total is 15.
    const float total = store->GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics) +
                        (found == priceAmounts.end() ? 0.0f : found->second);
    store->SetStatFloat(StatKey::IapPurchaseNum, total, StoreCategory::Statistics);
}

void PayMgr::ReportPurchaseEvent(const std::string& productId, double value, const std::string& currency) {
    ShopReports::Event(
        "purchase", {{"item_id", productId}, {"value", MoneyText(static_cast<float>(value))}, {"currency", currency}});
}

void PayMgr::ReportTotalRevenue() {
    const UserDataManager* store = UserDataManager::Instance();
    const float revenue = store ? store->GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics) : 0.0f;
    ShopReports::AttributionEvent("Total_iap_revenue",
                                  {{"num", std::to_string(GetTotalBuyCount())}, {"revenue", MoneyText(revenue)}});
}

// --- Purchases ---

void PayMgr::Purchase(const std::string& productId, ProductId product, PurchaseCallback callback) {
    if (!store_) {
        engine::Debug::LogWarning("PayMgr: no store for " + productId);
        if (callback) callback(false, "no store");
        return;
    }
    Product bought = Product::Of(productId);
    bought.id = product; // the product the screen sells
    // Queued before the store is asked, so that even an immediate answer finds its entry.
    waiting_.push_back(Waiting{std::move(bought), std::move(callback)});
    store_->Purchase(productId);
}

// Removes and returns the oldest entry for the product, so two purchases of the same product are
// answered in the order they were made. An empty result means that no screen is waiting.
std::optional<PayMgr::Waiting> PayMgr::TakeWaiting(const std::string& productId) {
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->product.storeId != productId) continue;
        Waiting found = std::move(*it);
        waiting_.erase(it);
        return found;
    }
    return std::nullopt;
}

void PayMgr::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    engine::Debug::Log("PayMgr purchase failed " + productId + ": " + reason);
    if (auto waiting = TakeWaiting(productId); waiting && waiting->callback) waiting->callback(false, reason);
}

void PayMgr::OnPurchased(const platform::StorePurchase& purchase) {
    // Has to come before the check below: without the saved marks, an order granted in an earlier
    // run would look new and be granted twice.
    LoadGrantedOrders();
    if (WasGranted(purchase.orderId)) {
        // Its grant is kept (the granted mark was read back or written with it): the store may let it go.
        engine::Debug::Log("PayMgr order already granted: " + purchase.orderId);
        // The order is finished only here, when it is handed over again and its mark is found. If
        // the game stops before the grant is saved, the store still holds the order.
        if (store_) store_->FinishOrder(purchase.orderId);
        return;
    }
    // The id stays in checking_ until OnVerified removes it, so the same order cannot be verified
    // twice at once.
    if (!checking_.insert(purchase.orderId).second) return; // handed over again while its check runs
    // A restored or replayed order is not the answer to a screen's purchase: its row names its product.
    std::optional<Waiting> screen = purchase.restored ? std::nullopt : TakeWaiting(purchase.productId);
    Waiting waiting = screen ? std::move(*screen) : Waiting{Product::Of(purchase.productId), nullptr};
    // Without a verifier the order counts as unverified and nothing is granted.
    if (!verifier_) return OnVerified(purchase, std::move(waiting), false);
    // Held through a shared pointer so that the callback can be copied and can still move the
    // entry out when the verifier answers.
    auto held = std::make_shared<Waiting>(std::move(waiting));
    verifier_->Verify(purchase, [purchase, held](bool verified) {
        if (PayMgr* pay = PayMgr::Instance()) pay->OnVerified(purchase, std::move(*held), verified);
    });
}

void PayMgr::OnVerified(const platform::StorePurchase& purchase, Waiting waiting, bool verified) {
    // Removed on every outcome, so an order that fails its check now can be checked again when the
    // store next hands it over.
    checking_.erase(purchase.orderId);
    if (!verified || WasGranted(purchase.orderId)) {
        // Not granted now; the store hands the order over again at the next start.
        if (!verified) engine::Debug::LogWarning("PayMgr receipt not verified for order " + purchase.orderId);
        if (waiting.callback) waiting.callback(false, kUnverifiedMessage);
        return;
    }
    CompletePurchase(purchase, waiting);
}

void PayMgr::CompletePurchase(const platform::StorePurchase& purchase, const Waiting& waiting) {
    {
        const engine::PlayerPrefs::Batch oneCommit; // the goods, the counters and the granted mark
        // A callback takes over the whole delivery, so exactly one of the two branches grants the
        // goods.
        if (waiting.callback)
            waiting.callback(true, purchase.orderId);
        else
            DeliverProduct(waiting.product, purchase.orderId);
        AddRevenue(purchase.productId);
        AddBuyCount(purchase.productId);
        RecordGranted(purchase.orderId);
        // The player data the goods changed is written now, inside the same commit.
        if (PlayerMgr* player = PlayerMgr::Instance()) player->Tick();
    }
    ReportCompleted(waiting.product, purchase.orderId);
}

void PayMgr::ReportCompleted(const Product& product, const std::string& order) {
    const std::string& productId = product.storeId;
    const UserDataManager* store = UserDataManager::Instance();
    // Read after AddRevenue has run, so the total already contains this purchase.
    const float total = store ? store->GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics) : 0.0f;
    const std::string name = ProductName(product.id);
    ShopReports::StorePurchase(kStoreState, product.rowId, productId, name, order);
    ShopReports::PurchaseMilestones(total, name);
    const auto price = priceAmounts.find(productId);
    if (price != priceAmounts.end()) ShopReports::AttributionEvent("x3_purchase", {{name, MoneyText(price->second)}});
    const auto info = productInfos.find(productId);
    // These reports need both sources: the amount comes from the table, the identifier and type
    // from the store's list. If either lacks the product, they are skipped and the total is still
    // reported.
    if (price != priceAmounts.end() && info != productInfos.end()) {
        ReportPurchaseEvent(info->second.productIdentifier, price->second, "USD");
        ShopReports::PurchaseRevenue(info->second.productIdentifier, info->second.type, MoneyText(price->second));
    }
    ReportTotalRevenue();
}

// Grants an order that has no screen callback, such as a restored one. Each product goes to the
// module that owns its goods, which has to grant them before returning, because the caller's
// commit is still open.
void PayMgr::DeliverProduct(const Product& product, const std::string& order) {
    const std::string& productId = product.storeId;
    switch (product.id) {
    case ProductId::NONE:
        return;
    case ProductId::RemoveAd:
        if (PlayerMgr* player = PlayerMgr::Instance()) player->SetNoAds();
        // Reported here because the screen's callback, which would otherwise send the result, does
        // not exist on this path.
        ShopReports::PurchaseResult(kNoAdsPlace, kNoAdsPurchase, productId, "RemoveAd", order);
        return;
    case ProductId::BP:
        if (BattlePassMgr* pass = BattlePassMgr::Instance()) pass->OnPremiumBought(productId, order, false);
        return;
    case ProductId::SeasonBP:
        if (ActivityMgr* activities = ActivityMgr::Instance())
            if (auto* pass = dynamic_cast<SeasonBattlePassActivity*>(activities->GetActivity(ActivityType::BattlePass)))
                pass->OnPremiumBought(productId, order, false, true);
        return;
    case ProductId::DailyGift:
    case ProductId::DiamondStore_499:
    case ProductId::Gift_VIP:
    case ProductId::DiamondStore_999:
    case ProductId::DiamondStore_1999:
    case ProductId::DiamondStore_4999:
    case ProductId::DiamondStore_9999:
    case ProductId::Gift_Newer_199:
    case ProductId::Gift_MasterPath_499:
    case ProductId::Gift_Newer_999:
    case ProductId::Gift_Newer_1999:
    case ProductId::Gift_MasterPath_999:
    case ProductId::DiamondStore_199:
    case ProductId::RemoveAdPack:
    case ProductId::NewYorkPack:
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->DeliverPurchase(product.id);
        return;
    }
    // A row's value that names no product delivers nothing.
}

// --- Granted orders ---

void PayMgr::LoadGrantedOrders() {
    if (grantedLoaded_) return;
    const UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // Set only once the save store is there, so an earlier call without it is tried again. From
    // then on the marks are read once and kept in memory.
    grantedLoaded_ = true;
    const auto parsed =
        engine::ParseJson(store->GetString(kGrantedOrdersKey, "[]", false, StoreCategory::CheckInAndMovedKeys));
    if (!parsed || !parsed.Value().is_array()) return;
    for (const engine::Json& id : parsed.Value())
        if (id.is_string()) grantedOrders_.insert(engine::AsString(id));
}

// Writes the whole set back, not just the new id. LoadGrantedOrders must therefore have run first,
// as it does in OnPurchased; otherwise the list saved by earlier runs would be replaced by this
// one order.
void PayMgr::RecordGranted(const std::string& orderId) {
    grantedOrders_.insert(orderId);
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    engine::Json list = engine::Json::array();
    for (const std::string& id : grantedOrders_) list.push_back(id);
    store->SetString(kGrantedOrdersKey, engine::WriteJson(list), false, StoreCategory::CheckInAndMovedKeys);
}

} // namespace Game
