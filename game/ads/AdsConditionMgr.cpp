/*
 * Decides whether an interstitial, a rewarded button or the ad-choice dialog may appear, from
 * table rows, player progress and purchases. PickRow chooses the row for the install, and the
 * interstitial and dialog checks keep it in adConditionItem, where the caller reads further
 * settings. Two stored keys drive the dialog: the active flag becomes 1 when the dialog is due,
 * and the choice key becomes 1 when the player keeps ads. Interstitials stay off while the active
 * flag is 0, so the dialog check has to succeed before the first one can be shown.
 */
#include "game/ads/AdsConditionMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextSplit.h"
#include "game/ads/AdChoiceUI.h"
#include "game/core/CallLog.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/window/UIMgr.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

namespace {

// Row choice: the install's media source first (platform 1 only), then its campaign or "0".
template <class Row>
Row* PickRow(Table<Row>& table) {
    // The row with id 1 serves installs that no other row fits; without such a row the result can
    // be null, which the callers handle.
    Row* fallback = nullptr;
    for (Row* row : table.Items())
        if (row->id == 1) fallback = row;
    const std::string media = engine::PlayerPrefs::GetString("af_media_source", "0");
    const std::string campaign = engine::PlayerPrefs::GetString("af_campaign", "0");
    Row* anyCampaign = nullptr;
    bool candidate = false;
    for (Row* row : table.Items()) {
        if (row->mediaSource != media || row->platform != 1) continue;
        candidate = true;
        if (row->campaign == campaign) return row;
        // Only remembered, not returned, because an exact campaign match further down the table
        // must win. For media "A" and campaign "B", a row A/B beats an earlier row A/"0", and that
        // beats the row with id 1.
        if (!anyCampaign && row->campaign == "0") anyCampaign = row;
    }
    return candidate && anyCampaign ? anyCampaign : fallback;
}

// Each placement has its own column; a new placement needs a case here before its column has an
// effect.
std::string RewardCell(const RewardAD_TableItem& row, RewardAdScene scene) {
    switch (scene) {
    case RewardAdScene::BpScene:
        return row.BpScene;
    case RewardAdScene::DailyActivity:
        return row.DailyActivity;
    case RewardAdScene::LevelUpBonus:
        return row.LevelUpBonus;
    case RewardAdScene::SeriesComplete:
        return row.SeriesComplete;
    case RewardAdScene::SevenDayReward:
        return row.SevenDayReward;
    default:
        return "";
    }
}

bool ListsScene(const std::string& scenes, InterstitialAdScene scene) {
    for (const std::string& part : engine::SplitToStrings(scenes, '_')) {
        int value = 0;
        // Whole numbers are compared, so the list "1_13" holds scenes 1 and 13 but not 3, which a
        // text search would find. Parts that are not numbers are skipped.
        if (engine::TryParseInt(part, value) && value == static_cast<int>(scene)) return true;
    }
    return false;
}

} // namespace

AdsConditionMgr::AdsConditionMgr() {
    // The event is static and can outlive this object, so the destructor removes the same object
    // and method pair; otherwise the event would call into a destroyed manager.
    UserDataManager::PlayerCopiedIntoStore.Add(this, &AdsConditionMgr::MoveAdChoiceKeys);
}

AdsConditionMgr::~AdsConditionMgr() {
    UserDataManager::PlayerCopiedIntoStore.Remove(this, &AdsConditionMgr::MoveAdChoiceKeys);
}

void AdsConditionMgr::RegisterScreenEntries() {
    MainScreenEntry entry;
    entry.name = "NoAdsBtn";
    entry.slot = 14;
    entry.icon = "UI_NoAdsIocn";
    entry.label = "No Ads";
    entry.clickType = 21;
    entry.window = "NoAdsUI";
    // Shown once the ad choice is active, until removing the ads is bought.
    entry.shownWhen = []() -> std::optional<bool> {
        // The instance is looked up at each call because the registered entry can outlive the
        // manager; nullopt stands for no answer.
        if (!Instance()) return std::nullopt;
        const PlayerMgr* player = PlayerMgr::Instance();
        const PlayerData* data = player ? player->GetPlayerData() : nullptr;
        // Missing player data counts as not bought, so the entry then depends on the flag alone.
        return Instance()->GetActiveShowAdChoiceFlag() == 1 && !(data && data->buyRemoveAdFlag == 1);
    };
    MainScreenEntries::Add(std::move(entry));
    // The condition does more than answer: GetIsShowAdChoiceUI sets the flag and tries to open the
    // dialog itself.
    MainScreenEntries::AddArrivalPopup(10, [] { return Instance() && Instance()->GetIsShowAdChoiceUI(); });
}

void AdsConditionMgr::Init() {
    CallLog::Record("AdsConditionMgr.Init");
    RegisterScreenEntries();
}

InterstitialAD_TableItem* AdsConditionMgr::GetInterstitialRow() const {
    TableMgr* tables = TableMgr::Instance();
    return tables ? PickRow(tables->interstitialADTable) : nullptr;
}

RewardAD_TableItem* AdsConditionMgr::GetRewardRow() const {
    TableMgr* tables = TableMgr::Instance();
    return tables ? PickRow(tables->rewardADTable) : nullptr;
}

bool AdsConditionMgr::GetIsShowInterstitial(InterstitialAdScene scene) {
    // Returns before a row is picked, so adConditionItem keeps the row of an earlier check.
    if (GetIsBuyRemoveAd() || GetActiveShowAdChoiceFlag() == 0) return false;
    adConditionItem = GetInterstitialRow();
    // Without a row there is nothing to restrict the scene, so the ad is allowed and
    // adConditionItem stays null for the caller.
    if (!adConditionItem) return true;
    const InterstitialAD_TableItem& row = *adConditionItem;
    // The start value is inclusive: with a start of 5, a player with 4 finished parts is refused
    // and one with 5 passes.
    if (row.isShow == 0 || PlayerAccess::Stat(StatKey::PartFinish) < row.start) return false;
    // Inside the protected days the player must also finish protectLevel parts that day; outside
    // them this minimum does not apply.
    if (InProtectedDays(row) && PlayerAccess::Stat(StatKey::DayPartFinish) < row.protectLevel) return false;
    return ListsScene(row.scene, scene);
}

bool AdsConditionMgr::InProtectedDays(const InterstitialAD_TableItem& row) const {
    const std::vector<std::string> days = engine::SplitToStrings(row.protectDay, '_');
    int first = 0;
    int last = 0;
    // The cell must be two numbers such as "1_3". Anything else is logged and treated as no
    // protected days, which drops the daily minimum but not the other conditions.
    if (days.size() != 2 || !engine::TryParseInt(days[0], first) || !engine::TryParseInt(days[1], last)) {
        engine::Debug::LogError("AdsConditionMgr GetIsShowInterstitial nativeDaysArr Length Error");
        return false;
    }
    const std::int32_t day = GetDaysSinceCreate();
    // Both ends are included: "1_3" covers days 1, 2 and 3, where day 1 is the creation date.
    return first <= day && day <= last;
}

bool AdsConditionMgr::IsShowRewardAd(RewardAdScene scene) const {
    const RewardAD_TableItem* row = GetRewardRow();
    if (!row) return true;
    const std::string cell = RewardCell(*row, scene);
    // A cell without restrictions ends the check before any purchase state is read.
    if (cell.empty() || cell == "0") return true;
    std::vector<std::string> flags = engine::SplitToStrings(cell, '|');
    flags.resize(3, "0"); // missing flags restrict nobody
    // A "1" hides the button from one group: paying users, battle pass owners, then owners of the
    // ad removal. For "1|0|1" a battle pass owner in neither other group still gets the button.
    return !((flags[0] == "1" && GetIsBuyUser()) || (flags[1] == "1" && IsBuyBp()) ||
             (flags[2] == "1" && GetIsBuyRemoveAd()));
}

bool AdsConditionMgr::GetIsShowAdChoiceUI() {
    CallLog::Record("AdsConditionMgr.GetIsShowAdChoiceUI");
    if (GetIsBuyRemoveAd()) return false;
    adConditionItem = GetInterstitialRow();
    if (!adConditionItem || adConditionItem->isShow == 0) return false;
    // A flag other than 0 means the dialog was already made due, so this method succeeds once per
    // stored flag.
    if (PlayerAccess::Stat(StatKey::PartFinish) < adConditionItem->start || GetActiveShowAdChoiceFlag() != 0)
        return false;
    // Must be set before the call below, which refuses to open unless the flag is 1. It also lifts
    // the block in GetIsShowInterstitial.
    SetActiveShowAdChoiceFlag(1);
    TryShowAdChoiceUI();
    // Answers that the dialog became due, not that it opened; if opening failed, the stored flag
    // lets TryShowAdChoiceUI try again.
    return true;
}

bool AdsConditionMgr::TryShowAdChoiceUI() {
    CallLog::Record("AdsConditionMgr.TryShowAdChoiceUI");
    if (GetIsBuyRemoveAd() || GetActiveShowAdChoiceFlag() != 1 || GetAdChoiceKey() != 0) return false;
    UIMgr* windows = UIMgr::Instance();
    if (!windows) return false;
    // The window manager opens the dialog by name, so its template is registered first.
    UI::AdChoiceUI::RegisterTemplate();
    return windows->Open(UI::AdChoiceUI::kWindowName) != nullptr;
}

std::int32_t AdsConditionMgr::GetActiveShowAdChoiceFlag() const {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetInt(kActiveShowAdChoiceKey, 0, false, StoreCategory::CheckInAndMovedKeys) : 0;
}

void AdsConditionMgr::SetActiveShowAdChoiceFlag(std::int32_t value) {
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetInt(kActiveShowAdChoiceKey, value, false, StoreCategory::CheckInAndMovedKeys);
}

std::int32_t AdsConditionMgr::GetAdChoiceKey() const {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetInt(kAdChoiceKey, 0, false, StoreCategory::CheckInAndMovedKeys) : 0;
}

void AdsConditionMgr::SetAdChoiceKey(std::int32_t value) {
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetInt(kAdChoiceKey, value, false, StoreCategory::CheckInAndMovedKeys);
}

void AdsConditionMgr::MoveAdChoiceKeys() {
    CallLog::Record("AdsConditionMgr.MoveAdChoiceKeys");
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    // The reads pass true for the device copy and the writes pass false for the account copy;
    // swapping them would copy the other way.
    for (const char* key : {kActiveShowAdChoiceKey, kAdChoiceKey})
        store->SetInt(key, store->GetInt(key, 0, true, StoreCategory::CheckInAndMovedKeys), false,
                      StoreCategory::CheckInAndMovedKeys);
}

bool AdsConditionMgr::GetIsBuyRemoveAd() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    return data && data->buyRemoveAdFlag == 1;
}

// The purchase total is kept as a decimal amount ("1.99"), so it is read as a number, not an int.
bool AdsConditionMgr::GetIsBuyUser() const {
    const UserDataManager* store = UserDataManager::Instance();
    return store && store->GetStatFloat(StatKey::IapPurchaseNum, false, StoreCategory::Statistics) > 0.0f;
}

bool AdsConditionMgr::IsBuyBp() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    const BattlePassData* pass = data ? data->activityData.battlePassData.get() : nullptr;
    // Both flags are needed: a bought pass that is no longer open does not count.
    return pass && pass->isBuy && pass->isOpen;
}

std::int32_t AdsConditionMgr::GetDaysSinceCreate() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    const PlayerData* data = player ? player->GetPlayerData() : nullptr;
    if (!data) return 1;
    // Times of day are cut off first, so an account created at 23:50 and logged in at 00:10 the
    // next day is on day 2, not 1.
    return static_cast<std::int32_t>((data->loginTime.Date() - data->createTime.Date()).Days()) + 1;
}

} // namespace Game
