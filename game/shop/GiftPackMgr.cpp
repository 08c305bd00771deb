/*
 * Decides which gift offer a player sees, and keeps the saved state behind it. Flags and end times
 * go through GetFlag, SetFlag, GetDate and SetDate to the user store, while table rows, bought
 * sets and second listeners stay in memory. Init has to run first, since it fills the pack rows
 * and bought sets that the queries read. Purchases then pass from DeliverPurchase or
 * DeliverGiftPack into the Grant methods, Tick ends VIP and drives countdowns, and OnDayRefresh
 * reopens the daily offers. The main-screen callbacks look the manager up through Instance when
 * they run and do not hold a pointer to it.
 */
#include "game/shop/GiftPackMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "game/activities/ActivityMgr.h"
#include "game/activities/DailyAdSetMgr.h"
#include "game/activities/SpinActivity.h"
#include "game/core/CallLog.h"
#include "game/core/GameHost.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/types/GameEventId.h"
#include "game/core/types/ModuleId.h"
#include "game/core/window/UIMgr.h"
#include "game/net/EntranceClocks.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/DailyGiftEntrance.h"
#include "game/shop/GiftPackEntrance.h"
#include "game/shop/NewYorkVibesPackUI.h"
#include "game/shop/ShopUI.h"
#include "game/tables/TableMgr.h"
#include "game/tasks/CheckInModule.h"
#include "game/ui/RewardHooks.h"

#include <algorithm>
#include <sstream>

namespace Game {

namespace {

constexpr int kVipDays = 30;
constexpr int kNewYorkHours = 24;
constexpr int kTestMinutes = 3;
constexpr const char* kMasterPathWindow = "GiftPackMasterPathMCUI";

// Keeps the whole-number pieces in order: "12_x_7" gives 12 and 7, and an empty text gives no ids.
// The used length must match the piece, so "12a" is dropped because stoi stops after two
// characters. A number too large for int throws and is skipped the same way.
std::vector<int> SplitIds(const std::string& text) {
    std::vector<int> ids;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, '_')) {
        try {
            std::size_t used = 0;
            const int id = std::stoi(piece, &used);
            if (used == piece.size()) ids.push_back(id);
        } catch (const std::exception&) {
            // a piece that is not a number is skipped
        }
    }
    return ids;
}

void OpenWindow(const char* name, const std::any& param) {
    if (UIMgr* windows = UIMgr::Instance()) windows->Open(name, param);
}

// The mode travels as a plain int inside std::any, so a receiver must cast to int; casting to
// PopupOpenMode would fail. kEnterIcon follows the same convention.
std::any Mode(PopupOpenMode mode) { return static_cast<int>(mode); }

} // namespace

// The store event is subscribed here and not in Init, so the keys can be moved even when the
// player is copied before Init runs.
GiftPackMgr::GiftPackMgr() { UserDataManager::PlayerCopiedIntoStore.Add(this, &GiftPackMgr::ResaveKeys); }

GiftPackMgr::~GiftPackMgr() {
    // Both subscriptions were made with this object's address, so they have to go before the
    // object does. The server manager can be absent at this point, hence the test.
    UserDataManager::PlayerCopiedIntoStore.Remove(this, &GiftPackMgr::ResaveKeys);
    if (ServerTimeMgr* server = ServerTimeMgr::Instance())
        server->RemoveRefreshListener(this, &GiftPackMgr::OnDayRefresh);
}

// --- Saved values ---

int GiftPackMgr::GetFlag(const char* key, int fallback) const {
    // Without a store every flag reads as its fallback, and SetFlag silently drops the write.
    const UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetInt(key, fallback, false, StoreCategory::CheckInAndMovedKeys) : fallback;
}

void GiftPackMgr::SetFlag(const char* key, int value) {
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetInt(key, value, false, StoreCategory::CheckInAndMovedKeys);
}

std::optional<engine::DateTime> GiftPackMgr::GetDate(const char* key) const {
    // An empty result means either no store or no saved date. Callers read it differently: an
    // unset New York end counts as still running, an unset VIP end as no VIP.
    const UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetDateTime(key, std::nullopt, false, StoreCategory::CheckInAndMovedKeys) : std::nullopt;
}

void GiftPackMgr::SetDate(const char* key, const engine::DateTime& value) {
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetDateTime(key, value, false, StoreCategory::CheckInAndMovedKeys);
}

// --- Lifecycle ---

namespace {

constexpr int kEnterIcon = 2; // "PopupOpenMode.EnterIcon": opened from its entrance

// Takes a member function pointer so one helper serves all offer buttons. A missing manager gives
// a definite false, not an empty optional.
std::optional<bool> Available(bool (GiftPackMgr::*available)() const) {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    return gifts && (gifts->*available)();
}

// A gift offer button: its own entrance component counts down and opens the offer.
template <class Entrance>
void DecorateOffer(engine::GameObject& button, engine::ui::Text* leftTime) {
    button.AddComponent<Entrance>()->LeftTimeText = leftTime;
}

MainScreenEntry VipEntry() {
    MainScreenEntry entry;
    entry.name = "VipBtn";
    entry.slot = 3;
    entry.type = EntranceType::Vip;
    entry.icon = "ui_VIPIcon";
    entry.label = "VIP";
    entry.tips = {RedTipType::VipGift};
    entry.countdown = true;
    entry.clickType = 4;
    entry.window = "VIPUI";
    entry.param = kEnterIcon;
    entry.shownWhen = [] {
        return std::optional<bool>(PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::Vip));
    };
    // Empty without a manager, but DateTime::MinValue when the manager exists and no VIP end was
    // ever stored.
    entry.periodEnd = []() -> std::optional<engine::DateTime> {
        const GiftPackMgr* gifts = GiftPackMgr::Instance();
        if (!gifts) return std::nullopt;
        return gifts->GetPackEndTime(GiftPackKind::VipGift);
    };
    entry.timeLeft = EntranceClocks::StoredEnd();
    // Grey without a running VIP, whose buy and claim flags then clear.
    entry.lit = []() -> std::optional<bool> {
        // Asking for this state can write to the store, so it is more than a plain query.
        GiftPackMgr* gifts = GiftPackMgr::Instance();
        if (!gifts) return std::nullopt;
        const bool active = gifts->IsVipActive();
        if (!active) {
            gifts->SetVipBuyFlag(0);
            gifts->SetVipItemGetFlag(0);
        }
        return active;
    };
    return entry;
}

MainScreenEntry OfferEntry(const char* name, int slot, const char* label, std::vector<RedTipType> tips,
                           bool (GiftPackMgr::*available)() const) {
    MainScreenEntry entry;
    entry.name = name;
    entry.slot = slot;
    entry.icon = "ui_box";
    entry.label = label;
    entry.tips = std::move(tips);
    entry.countdown = true;
    // The member pointer is captured by value because the entry is used long after this function
    // has returned.
    entry.shownWhen = [available] { return Available(available); };
    return entry;
}

MainScreenEntry NewPackEntry() {
    MainScreenEntry entry;
    entry.name = "NewGiftBtn";
    entry.slot = 12;
    entry.type = EntranceType::NewGift;
    entry.icon = "ui_box";
    entry.label = "New";
    entry.window = "NewYorkVibesPackUI";
    entry.param = kEnterIcon;
    entry.shownWhen = [] { return Available(&GiftPackMgr::IsNewYorkPackAvailable); };
    return entry;
}

engine::Routine PopAutoPacksLater() {
    co_await engine::WaitForSeconds(0.5f);
    // The manager is looked up after the wait, not before it, so a manager that went away in that
    // half second is not touched.
    if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->PopNextAutoUI();
}

// The first arrival home pops the daily packs half a second later; the main screen's countdowns tick
// with the packs' second; its gift-pack events open the packs' screens; a set landing from the New York
// pack shows the pack's next reward.
void RegisterHomeHandlers() {
    MainScreenEntries::SetFirstArrival([] {
        GameHost::StartRoutine(PopAutoPacksLater());
        return true;
    });
    MainScreenEntries::SetCountdownClock({
        [](std::function<void()> tick) -> std::uint32_t {
            // The main screen's tick takes no argument, so the wrapper drops the time. Without a
            // manager the id is 0, which is never handed out early on because listener ids start
            // at 1; removing 0 then finds nothing.
            GiftPackMgr* gifts = GiftPackMgr::Instance();
            return gifts ? gifts->AddSecondListener([tick = std::move(tick)](const engine::DateTime&) { tick(); }) : 0;
        },
        [](std::uint32_t id) {
            if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->RemoveSecondListener(id);
        },
    });
    MainScreenEntries::SetEventHandler(GameEventId::GIFTPACK_UI_CLOSE, [](const std::any&) {
        if (GiftPackMgr* gifts = GiftPackMgr::Instance()) gifts->OpenDailyGiftPackUI();
    });
    MainScreenEntries::SetEventHandler(GameEventId::SHOW_GIFT_PACK, [](const std::any& arg) {
        GiftPackMgr* gifts = GiftPackMgr::Instance();
        // The pointer form of any_cast gives null on a wrong type instead of throwing, so an event
        // without a bool is ignored. True leads to the best offer, false starts the New York
        // countdown.
        const auto* show = std::any_cast<bool>(&arg);
        if (!show || !gifts) return;
        if (*show)
            gifts->ShowBestOffer(FlyIconType::Power);
        else
            gifts->StartNewYorkPackTimer();
    });
    RewardHooks::SetSetArrived(NewSetSource::NewYorkGift, [] {
        UIMgr* windows = UIMgr::Instance();
        if (auto* pack = windows ? windows->FindWindow<UI::NewYorkVibesPackUI>() : nullptr; pack && !pack->HasClose())
            pack->ShowNextReward();
    });
}

} // namespace

void GiftPackMgr::RegisterScreenEntries() {
    RegisterHomeHandlers();
    MainScreenEntries::Add(VipEntry());
    MainScreenEntry daily = OfferEntry("DailyGiftBtn", 11, "Gift", {}, &GiftPackMgr::IsDailyPackAvailable);
    daily.decorate = &DecorateOffer<UI::DailyGiftEntrance>;
    MainScreenEntries::Add(std::move(daily));
    MainScreenEntries::Add(NewPackEntry());
    MainScreenEntry path =
        OfferEntry("MasterPathBtn", 13, "Path", {RedTipType::MasterPathGift}, &GiftPackMgr::IsMasterPathAvailable);
    path.decorate = &DecorateOffer<UI::GiftPackEntrance>;
    MainScreenEntries::Add(std::move(path));
    // Red-dot counts are 1 or 0 here. Both lambdas ask Instance again at each call, so a missing
    // manager simply shows no dot.
    MainScreenEntries::SetRedDotCount(RedTipType::VipGift,
                                      [] { return Instance() && Instance()->HasVipRedPoint() ? 1 : 0; });
    MainScreenEntries::SetRedDotCount(RedTipType::MasterPathGift, [] {
        return Instance() && Instance()->IsNextPackFree(GiftPackKind::MasterPath) ? 1 : 0;
    });
}

void GiftPackMgr::Init() {
    CallLog::Record("GiftPackMgr.Init");
    RegisterScreenEntries();
    if (ServerTimeMgr* server = ServerTimeMgr::Instance()) {
        // Removing before adding keeps a repeated Init from leaving two subscriptions, which would
        // run the day change twice and move the shown set on by two.
        server->RemoveRefreshListener(this, &GiftPackMgr::OnDayRefresh);
        server->AddRefreshListener(this, &GiftPackMgr::OnDayRefresh);
    }
    LoadBoughtSets();
    if (TableMgr* tables = TableMgr::Instance()) InitPacks(tables->giftPackTable);
}

// Both containers hold plain pointers to the table's rows, so the table has to outlive them and
// must not move its rows. Call this again after a table is reloaded.
void GiftPackMgr::InitPacks(Table<GiftPack_TableItem>& table) {
    packsById_.clear();
    packsInOrder_.clear();
    // emplace reports false for an id already present, so a duplicate row enters neither the map
    // nor the ordered list.
    for (const auto* row : table.Items())
        if (packsById_.emplace(row->id, row).second) packsInOrder_.push_back(row);
}

void GiftPackMgr::ResaveKeys() {
    CallLog::Record("GiftPackMgr.ResaveKeys");
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    const std::pair<const char*, int> flags[] = {
        {kBuyNewYorkGiftFlag, 0}, {kBuyMasterPathId, 0}, {kMasterPathBuyFlag, 0}, {kMasterPathShowSetIndex, 0},
        {kDailyBuyFlag, 0},       {kDailyBgIndex, -1},   {kVipBuyFlag, 0},        {kVipItemGetFlag, 0},
        {kVipDayRedPoint, 0},     {kVipPopFlag, 0},      {kMasterPopFlag, 0},     {kNewYorkPopFlag, 0}};
    // Each flag is written even if it had no old value, in which case its fallback is stored. The
    // background index uses -1 because 0 would not read as unset. The target category is the one
    // GetFlag reads.
    for (const auto& [key, fallback] : flags)
        store->SetInt(key, store->GetInt(key, fallback, true, StoreCategory::Currencies), false,
                      StoreCategory::CheckInAndMovedKeys);
    // Dates are copied only when present. Storing a default would make StartNewYorkPackTimer
    // believe the timer had already been started.
    for (const char* key : {kNewYorkEndTime, kVipEndTime})
        if (auto date = store->GetDateTime(key, std::nullopt, true, StoreCategory::Currencies))
            store->SetDateTime(key, *date, false, StoreCategory::CheckInAndMovedKeys);
    store->SetString(kBuySetData, store->GetString(kBuySetData, "", true, StoreCategory::Currencies), false,
                     StoreCategory::CheckInAndMovedKeys);
}

void GiftPackMgr::Tick() {
    CallLog::Record("GiftPackMgr.Tick");
    secondTimer_ += engine::Time::unscaledDeltaTime();
    if (secondTimer_ < 1.0f) return;
    // Subtracting one second keeps the remainder: 0.9 plus 0.25 gives 1.15, the step runs and 0.15
    // stays for the next one. One call runs at most one step, so after a long frame the following
    // calls catch up one step each.
    secondTimer_ -= 1.0f;
    // Expiry comes before the listeners so that they already see the cleared VIP flags.
    CheckVipExpiry();
    const engine::DateTime now = Now();
    const auto listeners = secondListeners_; // a listener may add or remove listeners
    // The pass runs over the copy, so a listener added during it waits for the next step and one
    // removed during it is still called this time.
    for (const auto& [id, listener] : listeners)
        if (listener) listener(now);
}

GiftPackMgr::ListenerId GiftPackMgr::AddSecondListener(SecondListener listener) {
    const ListenerId id = nextListenerId_++;
    secondListeners_.emplace_back(id, std::move(listener));
    return id;
}

void GiftPackMgr::RemoveSecondListener(ListenerId id) {
    // An unknown id matches nothing and leaves the list unchanged.
    std::erase_if(secondListeners_, [id](const auto& entry) { return entry.first == id; });
}

void GiftPackMgr::CheckVipExpiry() {
    // The buy flag works as a latch: it is cleared below, so an expired period sends the refresh
    // event once and not every second.
    if (GetVipBuyFlag() != 1 || IsVipActive()) return;
    SetVipBuyFlag(0);
    SetVipItemGetFlag(0);
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::MAIN_SCREEN_REFRESH, EntranceType::Vip);
}

void GiftPackMgr::OnDayRefresh(RefreshPeriod period) {
    if (period != RefreshPeriod::OneDay) return;
    SetDailyBuyFlag(0);
    SetDailyPackBgIndex(-1);
    UIMgr* windows = UIMgr::Instance();
    // While the master-path window has an entry, the reset is only marked as pending, so the chain
    // does not restart under an open screen. The window runs the waiting reset when it closes.
    if (windows && windows->FindEntry(kMasterPathWindow))
        masterPathResetPending = true;
    else
        ResetMasterPath();
    OnVipDayRefresh();
    // OpenAuto sets these flags to 1, so clearing them lets the same screens pop up again on the
    // new day.
    for (const char* flag : {kMasterPopFlag, kNewYorkPopFlag, kVipPopFlag}) SetFlag(flag, 0);
}

void GiftPackMgr::OnVipDayRefresh() {
    if (!IsVipActive()) {
        SetVipBuyFlag(0);
        return;
    }
    // With VIP running, a cleared item flag makes HasVipRedPoint true again for the new day.
    SetVipItemGetFlag(0);
    SetVipDayRedPointFlag(0);
}

// --- Queries ---

engine::DateTime GiftPackMgr::Now() const {
    // Falls back to the device clock when there is no server time manager, so every end-time test
    // still gets an answer.
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    return server ? server->Now() : engine::DateTime::Now();
}

bool GiftPackMgr::IsGiftModuleOpen() const {
    return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::Gift);
}

bool GiftPackMgr::IsDailyPackAvailable() const { return IsGiftModuleOpen() && GetDailyBuyFlag() != 1; }

bool GiftPackMgr::IsNewYorkPackAvailable() const {
    return IsGiftModuleOpen() && GetNewYorkBuyFlag() != 1 && !AreNewYorkSetsOwned();
}

// For a set reward, count holds the set's id, not an amount. With sets 7 and 8 in the pack and
// only 7 open, the answer is false and the pack can still be offered. A missing pack or missing
// player data counts as owned, which hides the offer; entries with a count of 0 or less are
// ignored.
bool GiftPackMgr::AreNewYorkSetsOwned() const {
    const GiftPack_TableItem* pack = LastOfKind(GiftPackKind::NewPlayer);
    const PlayerData* data = PlayerAccess::Data();
    if (!pack || !data) return true;
    for (const RewardItem& set : pack->rewardSetList)
        if (set.count > 0 && std::find(data->openSets.begin(), data->openSets.end(), set.count) == data->openSets.end())
            return false;
    return true;
}

bool GiftPackMgr::IsNewYorkPackRunning() const {
    const auto end = GetDate(kNewYorkEndTime);
    // A timer that was never started counts as running. This holds the master path back until the
    // New York pack is bought or its period has really ended.
    return !end || Now() <= *end;
}

bool GiftPackMgr::CanShowMasterPath() const {
    return IsGiftModuleOpen() && (!IsNewYorkPackRunning() || GetNewYorkBuyFlag() == 1);
}

bool GiftPackMgr::IsMasterPathAvailable() const {
    // Adds two conditions to CanShowMasterPath: the chain is not marked bought and at least one of
    // its sets is still unbought.
    return IsGiftModuleOpen() && GetMasterPathBuyFlag() != 1 && GetFirstUnboughtSet(GiftPackKind::MasterPath) != -1 &&
           (!IsNewYorkPackRunning() || GetNewYorkBuyFlag() == 1);
}

std::optional<engine::DateTime> GiftPackMgr::GetVipEndTime() const { return GetDate(kVipEndTime); }

bool GiftPackMgr::IsVipActive() const {
    const auto end = GetVipEndTime();
    // The end moment itself still counts as active.
    return end && Now() <= *end;
}

bool GiftPackMgr::HasVipRedPoint() const {
    // With VIP the dot means an unclaimed item; without VIP it follows a separate flag and stays
    // until that flag is set.
    return IsVipActive() ? GetVipItemGetFlag() == 0 : GetVipDayRedPointFlag() == 0;
}

bool GiftPackMgr::IsNextPackFree(GiftPackKind kind) const {
    // Apart from ThreeChoiceOne, the kind does not change the answer: the test always looks at the
    // next master-path pack. A product id of -1 marks a free pack.
    if (kind == GiftPackKind::ThreeChoiceOne) return false;
    const GiftPack_TableItem* next = GetPack(GetNextMasterPathPackId());
    return next && next->productId == -1;
}

engine::DateTime GiftPackMgr::GetPackEndTime(GiftPackKind kind) const {
    if (kind != GiftPackKind::VipGift) return engine::DateTime::MinValue;
    return GetVipEndTime().value_or(engine::DateTime::MinValue);
}

std::vector<const GiftPack_TableItem*> GiftPackMgr::GetPacksOfType(GiftPackKind kind) const {
    std::vector<const GiftPack_TableItem*> rows;
    for (const auto* row : packsInOrder_)
        if (row->giftType == static_cast<int>(kind)) rows.push_back(row);
    return rows;
}

const GiftPack_TableItem* GiftPackMgr::GetPack(int id) const {
    const auto found = packsById_.find(id);
    return found == packsById_.end() ? nullptr : found->second;
}

const GiftPack_TableItem* GiftPackMgr::FirstOfKind(GiftPackKind kind) const {
    const auto rows = GetPacksOfType(kind);
    return rows.empty() ? nullptr : rows.front();
}

// Last means last in table order, so moving rows in the table changes which pack the New York
// ownership test reads.
const GiftPack_TableItem* GiftPackMgr::LastOfKind(GiftPackKind kind) const {
    const auto rows = GetPacksOfType(kind);
    return rows.empty() ? nullptr : rows.back();
}

// --- Master path ---

std::vector<int> GiftPackMgr::MasterPathIds() const {
    std::vector<int> ids;
    for (const auto* row : GetPacksOfType(GiftPackKind::MasterPath)) ids.push_back(row->id);
    return ids;
}

// Follows table order. With packs 201, 202 and 203, a stored 0 gives 201, 202 gives 203, and 203
// gives 0 because the chain is finished. A stored id no longer in the table starts again at 201.
// An empty chain also gives 0.
int GiftPackMgr::GetNextMasterPathPackId() const {
    const std::vector<int> ids = MasterPathIds();
    if (ids.empty()) return 0;
    const int bought = GetBoughtMasterPathPackId();
    if (bought == 0) return ids.front();
    const auto found = std::find(ids.begin(), ids.end(), bought);
    if (found == ids.end()) return ids.front();
    return found + 1 == ids.end() ? 0 : *(found + 1);
}

// Takes the highest id, whereas GetNextMasterPathPackId goes by table position. The two agree on
// the final pack when the table lists the chain by rising id, and DeliverFinalFreeMasterPathPack
// relies on that.
int GiftPackMgr::GetLastMasterPathPackId() const {
    const std::vector<int> ids = MasterPathIds();
    return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

// With "12_15_18" in the row and 15 bought, the result is 12 and 18. The table's order is kept,
// which matters because the shown-set index points into this list.
std::vector<int> GiftPackMgr::UnboughtSetsOf(const GiftPack_TableItem* row) const {
    std::vector<int> sets;
    if (!row) return sets;
    for (int id : SplitIds(row->rewardSetStr))
        if (!IsSetBought(id)) sets.push_back(id);
    return sets;
}

std::vector<int> GiftPackMgr::GetUnboughtMasterPathSets() const {
    // The chain's first row alone supplies the set list for the whole path.
    return UnboughtSetsOf(FirstOfKind(GiftPackKind::MasterPath));
}

int GiftPackMgr::GetFirstUnboughtSet(GiftPackKind kind) const {
    const std::vector<int> sets = UnboughtSetsOf(FirstOfKind(kind));
    // Callers test for -1 to learn that nothing is left to sell.
    return sets.empty() ? -1 : sets.front();
}

int GiftPackMgr::GetCurrentUnboughtSetId() const {
    const std::vector<int> sets = GetUnboughtMasterPathSets();
    const int index = GetShowSetIndex();
    for (int id : sets) engine::Debug::Log("GiftPackMgr unBuySetList Id = " + std::to_string(id));
    engine::Debug::Log("GiftPackMgr unBuySetList Count = " + std::to_string(sets.size()));
    engine::Debug::Log("GiftPackMgr curShowSetIndex  = " + std::to_string(index));
    // The index counts unbought sets, not table entries: with 12 and 18 left, index 1 gives 18. An
    // index outside the list gives -1, which GrantPackRewards does not accept as a set.
    return index < 0 || index >= static_cast<int>(sets.size()) ? -1 : sets[static_cast<std::size_t>(index)];
}

bool GiftPackMgr::IsSetBought(int setId) const {
    return std::find(boughtSets_.begin(), boughtSets_.end(), setId) != boughtSets_.end();
}

void GiftPackMgr::AddBoughtSet(int setId) {
    // Only the record is guarded against duplicates; the grant below runs on every call.
    if (!IsSetBought(setId)) boughtSets_.push_back(setId);
    Grant(ItemType::SET, setId, RewardSource::Undefine);
    SaveBoughtSets();
}

void GiftPackMgr::SaveBoughtSets() {
    std::string text;
    // Writes the form SplitIds reads back: 12 and 18 become "12_18", and the separator is left out
    // before the first id.
    for (int id : boughtSets_) text += (text.empty() ? "" : "_") + std::to_string(id);
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetString(kBuySetData, text, false, StoreCategory::CheckInAndMovedKeys);
}

void GiftPackMgr::LoadBoughtSets() {
    // Clearing first means a missing store leaves an empty list instead of the previous contents.
    // Repeated ids in the saved text are kept once.
    boughtSets_.clear();
    const UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    for (int id : SplitIds(store->GetString(kBuySetData, "", false, StoreCategory::CheckInAndMovedKeys)))
        if (!IsSetBought(id)) boughtSets_.push_back(id);
}

void GiftPackMgr::AdvanceShowSetIndex() {
    // The index stands still while the path cannot be shown, so no set is passed over unseen.
    if (!CanShowMasterPath()) return;
    const int next = GetShowSetIndex() + 1;
    // Wraps at the end: with three unbought sets the index goes 0, 1, 2, 0. An empty list also
    // gives 0.
    SetShowSetIndex(next < static_cast<int>(GetUnboughtMasterPathSets().size()) ? next : 0);
}

void GiftPackMgr::ResetMasterPath() {
    SetMasterPathBuyFlag(0);
    // A stored id of 0 is what makes GetNextMasterPathPackId return the first pack again.
    SetBoughtMasterPathPackId(0);
    SetFlag(kFinalFreeDelivered, 0);
    AdvanceShowSetIndex();
}

// --- Timers ---

void GiftPackMgr::StartNewYorkPackTimer() {
    CallLog::Record("GiftPackMgr.StartNewYorkPackTimer");
    // The end is set once. Later calls keep it even after it has passed, so the offer does not
    // restart.
    if (GetDate(kNewYorkEndTime)) return;
    const engine::DateTime now = Now();
    SetDate(kNewYorkEndTime, testMode ? now.AddMinutes(kTestMinutes) : now.AddHours(kNewYorkHours));
}

void GiftPackMgr::StartVipPeriod() {
    const engine::DateTime now = Now();
    // Counts from midnight, so the day of purchase is the first day: bought on 10 May at 15:00,
    // VIP ends on 9 June at 00:00. Any stored end is overwritten, unlike in ExtendVip.
    SetDate(kVipEndTime, testMode ? now.AddMinutes(kTestMinutes) : now.Date().AddDays(kVipDays));
}

void GiftPackMgr::ExtendVip(int days) {
    if (days <= 0) return;
    const engine::DateTime today = Now().Date();
    const auto stored = GetVipEndTime();
    // With today 10 May and three days to add, a stored end of 20 May moves to 23 May, while one
    // of 5 May or none at all gives 13 May. Time already lapsed is therefore not charged against
    // the new days.
    const engine::DateTime base = stored && *stored > today ? *stored : today;
    SetDate(kVipEndTime, base.AddDays(days));
    SetVipBuyFlag(1);
    if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::GIFTPACK_BUY_SUC, GiftPackKind::VipGift);
}

// --- Delivery ---

RewardSource GiftPackMgr::GetGrantSource(GiftPackKind kind) {
    switch (kind) {
    case GiftPackKind::ThreeChoiceOne:
        return RewardSource::NewPlayerGift;
    case GiftPackKind::MasterPath:
        return RewardSource::MasterPathGift;
    case GiftPackKind::DailyGift:
        return RewardSource::DailyGift;
    case GiftPackKind::RemoveAdPack:
        return RewardSource::RemoveAdPack;
    // NewPlayer packs land here too, but GrantNewYorkPack passes its own source and does not ask
    // this method.
    default:
        return RewardSource::Undefine;
    }
}

// For ItemType::SET the count argument carries the set id. Without a player the reward is dropped.
void GiftPackMgr::Grant(ItemType type, int count, RewardSource source) const {
    if (PlayerMgr* player = PlayerAccess::Player()) player->AddReward(type, count, source, false);
}

void GiftPackMgr::DeliverGiftPack(int packId, bool raiseEvent, int chosenSetId) {
    // Id 0 is what GetNextMasterPathPackId returns at the end of the chain, so it is treated as no
    // pack. Unknown ids also stop here, before a flag is saved or an event sent.
    const GiftPack_TableItem* row = packId == 0 ? nullptr : GetPack(packId);
    if (!row) return;
    const auto kind = static_cast<GiftPackKind>(row->giftType);
    switch (kind) {
    case GiftPackKind::ThreeChoiceOne:
        // ThreeChoiceOne and NewPlayer packs share this flag, so buying either kind ends the New
        // York offer and lets the master path appear.
        SetNewYorkBuyFlag(1);
        GrantPackRewards(*row, kind, 0);
        break;
    case GiftPackKind::MasterPath:
        // Saving the id is what moves the chain on to its next pack.
        SetBoughtMasterPathPackId(packId);
        GrantPackRewards(*row, kind, chosenSetId);
        break;
    case GiftPackKind::DailyGift:
        SetDailyBuyFlag(1);
        GrantPackRewards(*row, kind, 0);
        break;
    case GiftPackKind::VipGift:
        // VIP hands out no reward at purchase; it only sets the period and the flag.
        StartVipPeriod();
        SetVipBuyFlag(1);
        break;
    case GiftPackKind::NewPlayer:
        SetNewYorkBuyFlag(1);
        GrantNewYorkPack(*row);
        break;
    case GiftPackKind::RemoveAdPack:
        GrantPackRewards(*row, kind, 0);
        break;
    default:
        break;
    }
    if (raiseEvent)
        if (UIMgr* windows = UIMgr::Instance()) windows->SendEvent(GameEventId::GIFTPACK_BUY_SUC, kind);
}

void GiftPackMgr::GrantPackRewards(const GiftPack_TableItem& row, GiftPackKind kind, int chosenSetId) {
    const RewardSource source = GetGrantSource(kind);
    // A row with sets grants the chosen set alone and never reaches its reward list. The choice
    // must be at least 1 and exist in the set table, otherwise nothing is granted; 0 and -1 both
    // mean no choice.
    if (row.getRewardHaveSet()) {
        TableMgr* tables = TableMgr::Instance();
        if (chosenSetId >= 1 && tables && tables->setTable.GetItemByID(chosenSetId)) AddBoughtSet(chosenSetId);
        return;
    }
    for (const RewardItem& reward : row.rewardList) Grant(reward.itemType, reward.count, source);
}

void GiftPackMgr::GrantNewYorkPack(const GiftPack_TableItem& row) {
    for (const RewardItem& reward : row.rewardList) Grant(reward.itemType, reward.count, RewardSource::NewPlayerGift);
    // Grants all the pack's sets at once. They bypass AddBoughtSet, so they do not enter the
    // bought list that filters the master path.
    for (const RewardItem& set : row.rewardSetList) Grant(ItemType::SET, set.count, RewardSource::Undefine);
}

void GiftPackMgr::DeliverPurchase(ProductId product) {
    static const std::map<ProductId, int> kPacks = {
        {ProductId::DailyGift, 301},           {ProductId::Gift_VIP, 401},        {ProductId::Gift_Newer_199, 101},
        {ProductId::Gift_Newer_999, 102},      {ProductId::Gift_Newer_1999, 103}, {ProductId::Gift_MasterPath_499, 202},
        {ProductId::Gift_MasterPath_999, 204}, {ProductId::RemoveAdPack, 602},    {ProductId::NewYorkPack, 501}};
    static const std::map<ProductId, int> kDiamondRows = {
        {ProductId::DiamondStore_199, 1},  {ProductId::DiamondStore_499, 2},  {ProductId::DiamondStore_999, 3},
        {ProductId::DiamondStore_1999, 4}, {ProductId::DiamondStore_4999, 5}, {ProductId::DiamondStore_9999, 6}};
    // A product is matched in order: ad removal, then packs, then diamond rows; one found in none
    // of them does nothing. For example Gift_MasterPath_499 delivers pack 202. The maps tie
    // products to table ids, so a renumbered table needs them changed as well.
    if (product == ProductId::RemoveAd) {
        if (PlayerMgr* player = PlayerAccess::Player()) player->SetNoAds();
    } else if (const auto pack = kPacks.find(product); pack != kPacks.end()) {
        // A master-path pack bought without its screen grants the set the path shows now.
        const GiftPack_TableItem* row = GetPack(pack->second);
        const bool masterPath = row && row->giftType == static_cast<int>(GiftPackKind::MasterPath);
        // No purchase event is raised on this route.
        DeliverGiftPack(pack->second, false, masterPath ? GetCurrentUnboughtSetId() : 0);
    } else if (const auto row = kDiamondRows.find(product); row != kDiamondRows.end()) {
        GrantDiamondStoreRow(row->second);
    }
}

void GiftPackMgr::GrantDiamondStoreRow(int rowId) {
    TableMgr* tables = TableMgr::Instance();
    const auto* row = tables ? tables->diamondStoreTable.GetItemByID(rowId) : nullptr;
    if (!row) return;
    for (const RewardItem& reward : row->rewardList) Grant(reward.itemType, reward.count, RewardSource::DiamondStore);
}

void GiftPackMgr::DeliverFinalFreeMasterPathPack() {
    const int next = GetNextMasterPathPackId();
    const GiftPack_TableItem* row = next == 0 ? nullptr : GetPack(next);
    // Goes on only when the chain has reached its last pack and that pack is free. A finished
    // chain gives 0 and stops here.
    if (next != GetLastMasterPathPackId() || !row || row->productId != -1) return;
    if (GetFlag(kFinalFreeDelivered, 0) == 1) return;
    // The pack is not recorded as bought, so it stays the next pack and this flag alone prevents a
    // second grant. ResetMasterPath clears it.
    SetFlag(kFinalFreeDelivered, 1);
    GrantPackRewards(*row, GiftPackKind::MasterPath, 0);
}

// --- Windows ---

void GiftPackMgr::OpenDailyGiftPackUI() {
    CallLog::Record("GiftPackMgr.OpenDailyGiftPackUI");
    if (IsDailyPackAvailable()) OpenWindow("GiftPackDailyUI", {});
}

void GiftPackMgr::TryOpenVipUI() {
    if (PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::Vip) && GetVipItemGetFlag() != 1)
        OpenWindow("VIPUI", Mode(PopupOpenMode::EnterIcon));
}

void GiftPackMgr::OpenMasterPathUI(PopupOpenMode mode) { OpenWindow(kMasterPathWindow, Mode(mode)); }

void GiftPackMgr::OpenShopAt(int tab) {
    UIMgr* windows = UIMgr::Instance();
    if (!windows) return;
    // An open shop switches tabs in place; otherwise the tab number becomes the opening parameter.
    if (auto* shop = windows->FindWindow<UI::ShopUI>())
        shop->SetShopUiShowInfo(static_cast<ShopTab>(tab));
    else
        windows->Open("ShopUI", tab);
}

// --- Pop-up chain and best offer ---

void GiftPackMgr::PopNextAutoUI() {
    CallLog::Record("GiftPackMgr.PopNextAutoUI");
    // Counts 0, 1 and 2 pass, so three screens can open before the chain stops.
    while (autoPopupCount <= 2) {
        const int stage = static_cast<int>(autoPopupStage);
        if (stage > static_cast<int>(AutoPopupStage::Vip)) return;
        // The stage moves on before it is tried, so the next call continues with the following one
        // and a stage that opened nothing is not repeated.
        autoPopupStage = static_cast<AutoPopupStage>(stage + 1);
        if (stage >= static_cast<int>(AutoPopupStage::Vip)) return;
        if (TryAutoStage(stage)) {
            ++autoPopupCount;
            return;
        }
    }
}

// Returns true so a stage can end its condition chain with this call. A null flag is for screens
// whose own claim state decides whether they pop again.
bool GiftPackMgr::OpenAuto(const char* window, const char* popFlag) {
    OpenWindow(window, Mode(PopupOpenMode::Start));
    if (popFlag) SetFlag(popFlag, 1);
    return true;
}

bool GiftPackMgr::TryAutoStage(int stage) {
    switch (stage) {
    case 0:
        if (IsNewYorkPackAvailable() && GetFlag(kNewYorkPopFlag, 0) == 0)
            return OpenAuto("NewYorkVibesPackUI", kNewYorkPopFlag);
        // The master path takes this stage only after the New York pack was bought; an expired but
        // unbought one is not enough here.
        if (GetNewYorkBuyFlag() == 1 && IsMasterPathAvailable() && GetFlag(kMasterPopFlag, 0) == 0)
            return OpenAuto(kMasterPathWindow, kMasterPopFlag);
        return false;
    case 1: {
        ActivityMgr* activities = ActivityMgr::Instance();
        // The cast gives null when the activity is missing or of another type, and the stage is
        // then skipped.
        auto* spin = activities ? dynamic_cast<SpinActivity*>(activities->GetActivity(ActivityType::Spin)) : nullptr;
        if (!spin || !spin->IsFreeSpinAvailable()) return false;
        activities->OpenUI(ActivityType::Spin, true);
        return true;
    }
    case 2:
        return IsVipActive() && GetVipItemGetFlag() == 0 && OpenAuto("VIPUI", kVipPopFlag);
    case 3: {
        const CheckInModule* checkIn = CheckInModule::Instance();
        return checkIn && checkIn->CanClaim() && OpenAuto("CheckInUI", nullptr);
    }
    case 4: {
        const DailyAdSetMgr* adSets = DailyAdSetMgr::Instance();
        return adSets && adSets->HasRewardLeft() && OpenAuto("DailyAdSetUI", nullptr);
    }
    case 5:
        return PlayerAccess::Player() && PlayerAccess::Player()->IsModuleOpen(ModuleId::Vip) &&
               GetFlag(kVipPopFlag, 0) == 0 && OpenAuto("VIPUI", kVipPopFlag);
    default:
        return false;
    }
}

void GiftPackMgr::ShowBestOffer(int type, int openMode) {
    CallLog::Record("GiftPackMgr.ShowBestOffer(" + std::to_string(type) + "," + std::to_string(openMode) + ")");
    // Stored before the module test because OpenBestOffer reads it later to choose the shop tab.
    flyIconType = static_cast<FlyIconType>(type);
    if (!IsGiftModuleOpen()) return;
    OpenBestOffer(static_cast<PopupOpenMode>(openMode));
}

void GiftPackMgr::OpenBestOffer(PopupOpenMode mode) {
    // With sets left and the path not bought, the path screen opens. With the path bought, the
    // daily pack is next, and the shop follows once that is gone too. With no sets left, only the
    // daily pack is tried, and nothing opens if it was already bought.
    if (GetFirstUnboughtSet(GiftPackKind::MasterPath) != -1) {
        if (GetMasterPathBuyFlag() != 1) {
            OpenMasterPathUI(mode);
            return;
        }
        if (!IsDailyPackAvailable()) {
            // The currency's number is used directly as the shop tab, so FlyIconType and ShopTab
            // must keep matching values.
            if (flyIconType != FlyIconType::None) OpenShopAt(static_cast<int>(flyIconType));
            return;
        }
    }
    OpenDailyGiftPackUI();
}

} // namespace Game
