/*
 * Turns game actions into analytics events and player properties. The reports gather what they
 * need from the tables, the player data and the statistics store, then meet in ReportEvent, which
 * sends changed statistics before it tracks the event. Init has to run first: it fills the map of
 * property names and starts the SDK. The player's identity is shared with attribution once consent
 * is given, at most once. Some reports also pass a milestone on to AttributionMgr, and
 * ReportMobileEvent goes to the crash reporter instead.
 */
#include "game/sdk/AnalyticsMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/CallLog.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/SceneLogics.h"
#include "game/core/settings/BuildSettings.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerMgr.h"
#include "game/save/StageData.h"
#include "game/sdk/AdsAndStore.h"
#include "game/sdk/AttributionMgr.h"
#include "game/sdk/SdkIntegrateManager.h"
#include "game/tables/TableMgr.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/analytics/LocalCrashReports.h"
#include "platform/analytics/LocalProductAnalytics.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Game {

namespace {

constexpr int kAutoTrackFlags = 1 | 2 | 16 | 32; // app start, end, crash, install
constexpr const char* kSdkObjectName = "ProductAnalyticsSdk";

// Statistics and the property names they are sent under. The size is part of the type: one row too
// many does not compile, but one too few leaves a row with a null name, so change the 21 together
// with the rows. CurrentVersion has no row because PushChangedStatistics names it itself, so
// UpdateUserProperties does not send it.
constexpr std::array<std::pair<StatKey, const char*>, 21> kStatisticProperties = {{
    {StatKey::CreateVersion, "version_init"},
    {StatKey::SetGet, "total_set_unlock"},
    {StatKey::SetEnd, "total_set_end"},
    {StatKey::ThemeUnlock, "total_theme_unlock"},
    {StatKey::ThemeStart, "total_theme_start"},
    {StatKey::ThemeEnd, "total_theme_end"},
    {StatKey::ChapterStart, "total_chapter_start"},
    {StatKey::ChapterEnd, "total_chapter_end"},
    {StatKey::IapPurchaseNum, "total_iap_purchase"},
    {StatKey::IapPurchaseTimes, "total_iap_purchase_times"},
    {StatKey::AllADRewardCount, "total_ad_count"},
    {StatKey::PlayerLevel, "player_level"},
    {StatKey::IconNum, "total_icon_num"},
    {StatKey::BannerNum, "total_banner_num"},
    {StatKey::BackgroundNum, "total_background_num"},
    {StatKey::DrawingNum, "total_drawing_num"},
    {StatKey::DesktopNum, "total_table_num"},
    {StatKey::TrayNum, "total_tray_num"},
    {StatKey::EffectNum, "total_effect_num"},
    {StatKey::PlayDays, "day"},
    {StatKey::PlayerName, "name"},
}};

// Without installed links the answer is false, and device_type is then sent as 1.
bool IsTablet() {
    const AdsAndStore* links = AdsAndStore::Get();
    return links && links->IsTablet();
}

// The product's price in US dollars from the payment module; 0 when it is not known.
float PriceAmount(const std::string& productId) {
    // Without installed links the price counts as unknown too.
    const AdsAndStore* links = AdsAndStore::Get();
    return links ? links->PriceAmount(productId) : 0.0f;
}

// False as well while no scene logic is current or no SceneLogics is set, in which case
// ReportAvatarAction reports tab 2.
bool OnMainScreen() {
    const SceneLoadMgr* scenes = SceneLoadMgr::Instance();
    const LogicSceneBase* logic = scenes ? scenes->CurrentLogic() : nullptr;
    const SceneLogics* logics = SceneLogics::Get();
    return logic && logics && logics->IsHome(*logic);
}

platform::LocalProductAnalytics& Sdk() { return platform::LocalProductAnalytics::Instance(); }

std::int32_t PlayerLevel() {
    const PlayerMgr* player = PlayerMgr::Instance();
    return player ? player->GetPlayerLevel() : 0;
}

// 0 stands for no player data; callers treat only ids above 0 as a known user.
std::int32_t UserId() {
    const PlayerData* data = PlayerAccess::Data();
    return data ? data->playerInfo.playerUserID : 0;
}

// A missing setting is logged and gives an empty string, so it does not stop Init.
std::string Setting(const char* key) {
    auto value = BuildSettings::GetString(key);
    if (value) return value.Value();
    engine::Debug::LogError(std::string("analytics: missing setting ") + key);
    return {};
}

// "name(1,2,3)" in the call trace.
template <class... Values>
void Trace(const char* call, Values... values) {
    // The fold below appends the values from left to right, with a comma before each but the
    // first: Trace("ReportSet", 3, 12) records AnalyticsMgr.ReportSet(3,12).
    std::string line = std::string("AnalyticsMgr.") + call + "(";
    bool first = true;
    ((line += (first ? "" : ",") + std::to_string(values), first = false), ...);
    CallLog::Record(line + ")");
}

std::string PropertiesText(const std::string& prefix, const platform::EventProperties& properties,
                           const char* separator) {
    // The separator goes before each pair, so prefix P, separator | and keys a and b give
    // P|a=value|b=value. Without properties the prefix comes back unchanged.
    std::string text = prefix;
    for (const auto& [key, value] : properties) text += separator + key + "=" + platform::EventValueText(value);
    return text;
}

// A model's table row and the row of its theme, neither owned. An unknown model leaves both null,
// an unknown theme leaves just theme null, so callers test both before use.
struct ModelRows {
    const Model_TableItem* model = nullptr;
    const Theme_TableItem* theme = nullptr;
};

ModelRows FindModelRows(std::int32_t modelId) {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return {};
    const Model_TableItem* model = tables->modelTable.GetItemByID(modelId);
    if (!model) return {};
    return {model, tables->themeTable.GetItemByID(model->theme)};
}

// Null without a player module; the gameplay reports then send nothing.
const StageData* FindStage(std::int32_t modelId) {
    const PlayerMgr* player = PlayerMgr::Instance();
    return player ? player->GetStageData(modelId) : nullptr;
}

} // namespace

// The order matters. The SDK is started before it is given an identity, and auto-tracking is
// switched on last, so that a player with a known id is already logged in when it begins.
void AnalyticsMgr::Init() {
    // emplace keeps an entry that is already there, so the map is emptied first to make a repeated
    // Init take the names from the table.
    statisticProperties.clear();
    for (const auto& [key, name] : kStatisticProperties) statisticProperties.emplace(key, name);
    engine::GameObject* holder = engine::GameObject::Create(kSdkObjectName);
    // The holder has to outlive the scene in which Init ran.
    engine::Object::DontDestroyOnLoad(holder);
    Sdk().Start(Setting("analyticsAppId"), Setting("analyticsServerUrl"));
    ShareIdentitiesWithAttribution();
    // If consent was given by now, attribution already has its customer user id when this object
    // becomes active.
    if (attributionObject) attributionObject->SetActive(true);
    if (const std::int32_t userId = UserId(); userId > 0) {
        Sdk().Login(std::to_string(userId));
        // Requested again after Login, so that sharing is also asked for under the logged-in
        // identity and not just the one in place before.
        if (identitiesShared) Sdk().EnableAttributionSharing();
    }
    Sdk().EnableAutoTrack(kAutoTrackFlags);
}

void AnalyticsMgr::ShareIdentitiesWithAttribution() {
    // A call before consent returns without setting the flag, so the method can be called again
    // once consent is there. After a successful pass, further calls do nothing.
    if (identitiesShared || !SdkIntegrateManager::consentGiven) return;
    identitiesShared = true;
    Sdk().EnableAttributionSharing();
    // Attribution receives the analytics id as its customer user id, which lets the records of
    // both be matched.
    platform::LocalAttribution::Instance().SetCustomerUserId(Sdk().DistinctId());
}

// Ids below 1 are ignored. The base properties follow Login so that they are set on the logged-in
// user. Their userId is taken from the player data, not from this argument, so the data must
// already hold the id for it to be included.
void AnalyticsMgr::LoginWithUserId(std::int32_t userId) {
    if (userId < 1) return;
    Sdk().Login(std::to_string(userId));
    if (identitiesShared) Sdk().EnableAttributionSharing();
    SetBaseUserProperties();
}

void AnalyticsMgr::SetBaseUserProperties() {
    CallLog::Record("AnalyticsMgr.SetBaseUserProperties");
    const PlayerData* data = PlayerAccess::Data();
    // device_type is 2 for a tablet and 1 for anything else; top_chapter falls back to 0 without
    // player data.
    Properties properties = {
        {"af_media_source", engine::PlayerPrefs::GetString("af_media_source", "")},
        {"device_type", IsTablet() ? 2 : 1},
        {"top_chapter", data ? data->themeChapter : 0},
        {"platform", std::string("android")},
    };
    // Left out for a player without an id, rather than sent as 0.
    if (const std::int32_t userId = UserId(); userId > 0) properties.emplace_back("userId", userId);
    // The same list goes out twice: super properties accompany later events, user properties
    // describe the player.
    Sdk().SetSuperProperties(properties);
    Sdk().SetUserProperties(properties);
}

// Chooses the store getter by the type each statistic is kept in: the purchase amount as a float,
// the name and the versions as strings, the rest as integers. A new statistic that is not an
// integer needs its own case, or the default branch reads it as one. Without a store the result is
// an integer 0 for any key.
platform::EventValue AnalyticsMgr::StatisticValue(StatKey key) {
    const UserDataManager* store = PlayerAccess::Store();
    if (!store) return std::int32_t{0};
    switch (key) {
    case StatKey::IapPurchaseNum:
        return store->GetStatFloat(key, false, StoreCategory::Statistics);
    case StatKey::PlayerName:
    case StatKey::CreateVersion:
    case StatKey::CurrentVersion:
        return store->GetStatString(key, false, StoreCategory::Statistics);
    default:
        return store->GetStatInt(key, 0, false, StoreCategory::Statistics);
    }
}

// Sends all mapped statistics, changed or not. The change marks are cleared afterwards, so the
// next event does not send the same values again.
void AnalyticsMgr::UpdateUserProperties() {
    CallLog::Record("AnalyticsMgr.UpdateUserProperties");
    Properties properties;
    for (const auto& [key, name] : statisticProperties) properties.emplace_back(name, StatisticValue(key));
    Sdk().SetUserProperties(properties);
    if (UserDataManager* store = PlayerAccess::Store()) store->ClearChangedKeys();
}

void AnalyticsMgr::SetSuperProperty(const std::string& name, const platform::EventValue& value) {
    CallLog::Record("AnalyticsMgr.SetSuperProperty " + name + "=" + platform::EventValueText(value));
    // The value is sent as text here, so a number arrives as a string; SetUserProperty keeps the
    // value's own type.
    Sdk().SetSuperProperties({{name, platform::EventValueText(value)}});
}

void AnalyticsMgr::SetUserProperty(const std::string& name, const platform::EventValue& value) {
    CallLog::Record("AnalyticsMgr.SetUserProperty " + name + "=" + platform::EventValueText(value));
    Sdk().SetUserProperties({{name, value}});
}

void AnalyticsMgr::SetUserPropertiesOnce(const Properties& properties) { Sdk().SetUserPropertiesOnce(properties); }

// Sends only the statistics marked as changed. ReportEvent calls it for each event, so it returns
// early when nothing is marked.
void AnalyticsMgr::PushChangedStatistics() {
    UserDataManager* store = PlayerAccess::Store();
    if (!store || store->GetChangedStatKeys().empty()) return;
    Properties properties;
    for (const auto& [key, changed] : store->GetChangedStatKeys()) {
        if (!changed) continue;
        // Handled by name because this key has no row in the table and thus no entry in the map.
        if (key == StatKey::CurrentVersion) {
            properties.emplace_back("version_current", StatisticValue(key));
        } else if (auto entry = statisticProperties.find(key); entry != statisticProperties.end()) {
            properties.emplace_back(entry->second, StatisticValue(key));
        } else if (key == StatKey::IapPurchaseNum || key == StatKey::PlayerName || key == StatKey::CreateVersion) {
            // Reached for these three keys when the map lacks them, as before Init has filled it.
            // Each has a row in the constant table, so the search finds one and the result can be
            // dereferenced; dropping such a row would break that. The key is a structured binding,
            // so the lambda takes it through the named copy stat.
            const auto* fixed = std::find_if(kStatisticProperties.begin(), kStatisticProperties.end(),
                                             [stat = key](const auto& pair) { return pair.first == stat; });
            properties.emplace_back(fixed->second, StatisticValue(key));
        }
    }
    if (!properties.empty()) Sdk().SetUserProperties(properties);
    // Done after the values are handed over. Marks of keys without a property name go too, so they
    // do not pile up.
    store->ClearChangedKeys();
}

// The other ReportEvent overloads end here. An empty name is dropped before anything is sent or
// logged. The changed statistics go first, so the player's properties are up to date when the
// event is tracked.
void AnalyticsMgr::ReportEvent(const std::string& name, const Properties& properties) {
    if (name.empty()) return;
    PushChangedStatistics();
    Sdk().Track(name, properties);
    CallLog::Record(PropertiesText("AnalyticsMgr.ReportEvent " + name, properties, " "));
    if (properties.empty())
        engine::Debug::Log("<color=yellow>ReportEvent data " + name + "</color>");
    else
        engine::Debug::Log(PropertiesText("<color=yellow>ReportEvent data " + name, properties, "|") + "</color>");
}

void AnalyticsMgr::ReportEvent(const std::string& name, std::int32_t number) {
    ReportEvent(name, {{"number", number}});
}

// Two numbers mean type and number. To send a state as well, use the three-number overload, where
// it sits in the middle.
void AnalyticsMgr::ReportEvent(const std::string& name, std::int32_t type, std::int32_t number) {
    ReportEvent(name, {{"type", type}, {"number", number}});
}

void AnalyticsMgr::ReportEvent(const std::string& name, std::int32_t type, std::int32_t state, std::int32_t number) {
    ReportEvent(name, {{"type", type}, {"state", state}, {"number", number}});
}

// An event whose name text is empty is dropped by the overload this calls.
void AnalyticsMgr::ReportEvent(AdEventName event, const Properties& properties) {
    ReportEvent(AdEventNameText(event), properties);
}

void AnalyticsMgr::ReportEvent(AdEventName event, std::int32_t state) { ReportEvent(event, {{"state", state}}); }

// The order is state, then type, while the overloads that take a string name begin with type. Both
// are plain integers, so the compiler does not notice a swap.
void AnalyticsMgr::ReportEvent(AdEventName event, std::int32_t state, std::int32_t type) {
    ReportEvent(event, {{"state", state}, {"type", type}});
}

// Builds the counter key for one pair: state 2 and purchase 15 give iap_purchase_2_15. The
// underscore between the numbers keeps 1 and 12 apart from 11 and 2. A changed format would no
// longer find counts stored under the old keys.
std::string AnalyticsMgr::PurchaseCounterKey(std::int32_t state, std::int32_t purchase) {
    return "iap_purchase_" + std::to_string(state) + "_" + std::to_string(purchase);
}

// Reads the counter that ReportPurchaseResult raises, or 0 without a store. Both must use the same
// store category, or the count would not be found.
std::int32_t AnalyticsMgr::PurchaseCount(std::int32_t state, std::int32_t purchase) const {
    const UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetInt(PurchaseCounterKey(state, purchase), 0, false, StoreCategory::Currencies) : 0;
}

// Shared end of the purchase reports, told apart by type: 1 for a click, 2 for a result, 3 for a
// store purchase. The flag only moves a property within the list: when true, order follows
// purchase; when false, it follows purchaseStr.
void AnalyticsMgr::SendPurchase(std::int32_t type, std::int32_t state, std::int32_t purchase,
                                const std::string& productId, const std::string& productName, const std::string& order,
                                bool orderBeforePrice) {
    Properties properties = {{"type", type}, {"state", state}, {"purchase", purchase}};
    if (orderBeforePrice) properties.emplace_back("order", order);
    properties.emplace_back("USPrice", PriceAmount(productId));
    properties.emplace_back("purchaseStr", productName);
    if (!orderBeforePrice) properties.emplace_back("order", order);
    // Read at the time of sending, so a caller that wants this purchase included has to raise the
    // counter first.
    properties.emplace_back("number", PurchaseCount(state, purchase));
    ReportEvent("iap_purchase", properties);
}

// A click has no order yet and does not raise the counter, so number tells how many results were
// counted before it.
void AnalyticsMgr::ReportPurchaseClick(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                       const std::string& productName) {
    SendPurchase(1, state, purchase, productId, productName, "", false);
}

void AnalyticsMgr::ReportPurchaseResult(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                        const std::string& productName, const std::string& order) {
    // Raised before the event is built, so the purchase counts itself: the first result for a pair
    // is sent with number 1.
    if (UserDataManager* store = PlayerAccess::Store())
        store->AddInt(PurchaseCounterKey(state, purchase), 1, false, StoreCategory::Currencies);
    SendPurchase(2, state, purchase, productId, productName, order, true);
}

// Leaves the counter alone, so number repeats the count as it stands.
void AnalyticsMgr::ReportStorePurchase(std::int32_t state, std::int32_t purchase, const std::string& productId,
                                       const std::string& productName, const std::string& order) {
    SendPurchase(3, state, purchase, productId, productName, order, true);
}

void AnalyticsMgr::ReportAvatarAction(std::int32_t type, std::int32_t avatar) {
    Trace("ReportAvatarAction", type, avatar);
    ReportEvent("brick_avatar", {{"tab", OnMainScreen() ? 1 : 2}, {"type", type}, {"avatar", avatar}});
}

void AnalyticsMgr::ReportDiamondExchange(std::int32_t type, std::int32_t state, std::int32_t number,
                                         std::int32_t cost) {
    Trace("ReportDiamondExchange", type, state, number, cost);
    // Types 1, 3 and 4 replace this with their exchange statistic; any other type, such as 2,
    // reports 1. The statistic is read as it stands, so it includes this exchange only if the
    // caller has already counted it.
    std::int32_t count = 1;
    if (type == 1) count = PlayerAccess::Stat(StatKey::DiamondExchangeCoin);
    if (type == 3) count = PlayerAccess::Stat(StatKey::DiamondExchangePower);
    if (type == 4) count = PlayerAccess::Stat(StatKey::DiamondExchangeKey);
    ReportEvent("brick_diamond_exchange",
                {{"type", type}, {"state", state}, {"number", number}, {"cost", cost}, {"count", count}});
}

void AnalyticsMgr::ReportSet(std::int32_t type, std::int32_t modelId) {
    Trace("ReportSet", type, modelId);
    const ModelRows rows = FindModelRows(modelId);
    // Without both rows nothing is sent, to attribution either; only the trace above remains.
    if (!rows.model || !rows.theme) return;
    ReportEvent("brick_set", {{"type", type},
                              {"state", rows.theme->themeType},
                              {"series", rows.model->theme},
                              {"chapter", rows.theme->chapter},
                              {"model", modelId},
                              {"player_level", PlayerLevel()}});
    // Type 3 also notifies attribution, after the event has been sent.
    if (type == 3)
        if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportLevel();
}

void AnalyticsMgr::ReportSeries(std::int32_t type, std::int32_t themeId) {
    Trace("ReportSeries", type, themeId);
    TableMgr* tables = TableMgr::Instance();
    const Theme_TableItem* theme = tables ? tables->themeTable.GetItemByID(themeId) : nullptr;
    if (!theme) return;
    const PlayerMgr* player = PlayerMgr::Instance();
    // Type 2 is held back until the player module confirms that all sets of the theme are open,
    // and also when there is no player module to ask. Other types skip this test.
    if (type == 2 && !(player && player->AreAllThemeSetsOpen(themeId))) return;
    ReportEvent("brick_series", {{"type", type},
                                 {"state", theme->themeType},
                                 {"series", themeId},
                                 {"chapter", theme->chapter},
                                 {"player_level", PlayerLevel()}});
}

void AnalyticsMgr::ReportChapter(std::int32_t type, std::int32_t chapter) {
    Trace("ReportChapter", type, chapter);
    if (chapter <= 0) return;
    const PlayerMgr* player = PlayerMgr::Instance();
    // The same gate as in ReportSeries, applied to the chapter: only type 2 has to pass it.
    if (type == 2 && !(player && player->AreAllChapterSetsOpen(chapter))) return;
    ReportEvent("brick_chapter", {{"type", type}, {"chapter", chapter}, {"player_level", PlayerLevel()}});
    // Only type 1 is passed on to attribution.
    if (type == 1)
        if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportChapterReached(chapter);
}

void AnalyticsMgr::ReportGameplayProgress(std::int32_t type, std::int32_t modelId, std::int32_t part, std::int32_t step,
                                          std::int32_t number, std::int32_t source, std::int32_t pictures) {
    Trace("ReportGameplayProgress", type, modelId, part);
    const ModelRows rows = FindModelRows(modelId);
    const StageData* stage = FindStage(modelId);
    // The stage is required as well as the table rows, because the round is taken from it.
    if (!rows.model || !rows.theme || !stage) return;
    // Only type 3 uses the caller's number and source. For type 1 with number 5 and source 2, the
    // event carries number 1 and source 0.
    const bool automatic = type == 3;
    // Type 2 sends the total of finished parts, the other types the total of started parts.
    const std::int32_t parts = PlayerAccess::Stat(type == 2 ? StatKey::PartFinish : StatKey::PartStart);
    // The round is one above the stored pass count, so a model with 0 passes is reported in round
    // 1.
    ReportEvent("brick_gameplay", {{"type", type},
                                   {"state", rows.theme->themeType},
                                   {"model", modelId},
                                   {"series", rows.theme->id},
                                   {"chapter", rows.theme->chapter},
                                   {"part", part},
                                   {"step", step},
                                   {"number", automatic ? number : 1},
                                   {"source", automatic ? source : 0},
                                   {"round", stage->maxPassTimes + 1},
                                   {"num_set", PlayerAccess::Stat(StatKey::SetEnd)},
                                   {"num_pic", pictures},
                                   {"num_part", parts}});
    // Attribution gets the same finished-part total that the event carried as num_part.
    if (type == 2)
        if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportStageFinished(parts);
}

void AnalyticsMgr::ReportGameplayStep(std::int32_t modelId, std::int32_t part, std::int32_t step) {
    const ModelRows rows = FindModelRows(modelId);
    const StageData* stage = FindStage(modelId);
    if (!rows.model || !rows.theme || !stage) return;
    // Here type carries the theme's type, which brick_gameplay sends as state.
    ReportEvent("brick_gameplay_step", {{"type", rows.theme->themeType},
                                        {"model", modelId},
                                        {"series", rows.theme->id},
                                        {"chapter", rows.theme->chapter},
                                        {"part", part},
                                        {"step", step},
                                        {"round", stage->maxPassTimes}});
}

void AnalyticsMgr::ReportProductGain(ItemType type, std::int32_t amount, RewardSource source) {
    Trace("ReportProductGain", static_cast<int>(type), amount, static_cast<int>(source));
    const char* name = nullptr;
    // The kinds without an event are listed instead of being left to a default, so the compiler
    // can warn when a new ItemType is not handled. They leave name null and end at the check
    // below.
    switch (type) {
    case ItemType::DIAMOND:
        name = "brick_product_diamond";
        break;
    case ItemType::COIN:
        name = "brick_product_gold";
        break;
    case ItemType::KEY:
        name = "brick_product_key";
        break;
    case ItemType::POWER:
        name = "brick_product_energy";
        break;
    case ItemType::TIPITEM:
        name = "brick_product_tips";
        break;
    case ItemType::Undefine:
    case ItemType::LIKE:
    case ItemType::SET:
    case ItemType::TREASURE_BOX:
    case ItemType::EXP:
    case ItemType::PLAYER_ICON:
    case ItemType::PLAYER_BANNER:
    case ItemType::PLAYER_BACKGROUND:
    case ItemType::WEEK_TASK_EXP:
    case ItemType::BP_EXP:
    case ItemType::BP_PREMUIM:
    case ItemType::GIFT_VIP:
    case ItemType::UNLIMIT_POWER:
    case ItemType::ICON_COIN:
    case ItemType::BANNER_COIN:
    case ItemType::BACKGROUND_COIN:
    case ItemType::DRAWING_COIN:
    case ItemType::EFFECT_COIN:
    case ItemType::DESKTOP_COIN:
    case ItemType::TRAY_COIN:
    case ItemType::REMOVE_AD:
    case ItemType::INGAME_DRAWING:
    case ItemType::INGAME_EFFECT:
    case ItemType::INGAME_DESKTOP:
    case ItemType::INGAME_TRAY:
    case ItemType::SEASON_COIN:
    case ItemType::SEASON_SCORE:
    case ItemType::PUZZLE_COIN:
    case ItemType::BP_COIN:
    case ItemType::MULTIPLE_SETS:
    case ItemType::COMPLETE_CHAPTER:
        break;
    }
    if (!name) return; // no product event for this kind
    // The item kind is told by the event name; type carries where the item came from.
    ReportEvent(name, {{"type", static_cast<std::int32_t>(source)}, {"number", amount}});
}

// Passes the caller's values on as they are: nothing is looked up and no condition holds the event
// back.
void AnalyticsMgr::ReportTaskReward(std::int32_t type, std::int32_t state, std::int32_t count, std::int32_t countTotal,
                                    std::int32_t task, std::int32_t reward, std::int32_t number) {
    ReportEvent("brick_claim_task_reward", {{"type", type},
                                            {"state", state},
                                            {"count", count},
                                            {"count_total", countTotal},
                                            {"task", task},
                                            {"reward", reward},
                                            {"number", number}});
}

// One call stands for one reward, so count is fixed at 1. The placement is sent as state.
void AnalyticsMgr::ReportAdReward(std::int32_t type, std::int32_t placement, float revenue, const std::string& media) {
    ReportEvent("ad_reward",
                {{"type", type}, {"state", placement}, {"media", media}, {"revenue", revenue}, {"count", 1}});
}

void AnalyticsMgr::ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media,
                                   std::int32_t type) {
    ReportEvent(event, {{"state", state}, {"type", type}, {"revenue", revenue}, {"media", media}});
}

// Leaves type out of the event altogether, rather than sending a placeholder value for it.
void AnalyticsMgr::ReportAdRevenue(AdEventName event, std::int32_t state, float revenue, const std::string& media) {
    ReportEvent(event, {{"state", state}, {"revenue", revenue}, {"media", media}});
}

// Bypasses ReportEvent: the event goes to the crash reporter, no changed statistics are pushed,
// and an empty name is not filtered out here.
void AnalyticsMgr::ReportMobileEvent(const std::string& name, const Properties& properties) {
    CallLog::Record(PropertiesText("AnalyticsMgr.ReportMobileEvent " + name, properties, " "));
    platform::LocalCrashReports::Instance().LogEvent(name, properties);
}

} // namespace Game
