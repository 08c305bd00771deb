/*
 * Decides which table row is today's ad set and keeps the player's progress through it in the user
 * data store. Rows whose set is not yet obtained form the candidate list, a saved index picks one
 * of them, and further keys hold the next slot to claim and the ads watched per row and slot. Init
 * restores this state and listens for the day change. A new UTC day runs ResetDay, at once or
 * after the window has gone. The slots report watched ads and claims back through AddWatchedAd,
 * AdvanceRewardIndex and AddObtainedSet.
 */
#include "game/activities/DailyAdSetMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/TextSplit.h"
#include "game/core/CallLog.h"
#include "game/core/MainScreenEntries.h"
#include "game/core/types/ModuleId.h"
#include "game/core/window/UIMgr.h"
#include "game/net/EntranceClocks.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/CellParser.h"
#include "game/tables/TableMgr.h"

#include <algorithm>

namespace Game {

namespace {

// TodayDataId and ToNextFlag are stored under their plain names, while the other three pass
// through VersionedKey. Readers and writers must agree on the form, or a value is written under
// one key and looked up under another.
constexpr const char* kTodayDataId = "TodayDataId";
constexpr const char* kDataIndex = "DataIndex";
constexpr const char* kGetRewardIndex = "GetRewardIndex";
constexpr const char* kGetDataIds = "GetDataIds";
constexpr const char* kToNextFlag = "ToNextFlag";

void Log(const std::string& line) { engine::Debug::Log("DailyAdSetMgr:" + line); }

bool Contains(const std::vector<std::int32_t>& list, std::int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

DailyAdSetMgr::DailyAdSetMgr() { UserDataManager::PlayerCopiedIntoStore.Add(this, &DailyAdSetMgr::SyncUserData); }

// Both registrations hold this object's address, so they must go before it does; otherwise the
// next event would call into a destroyed manager.
DailyAdSetMgr::~DailyAdSetMgr() {
    UserDataManager::PlayerCopiedIntoStore.Remove(this, &DailyAdSetMgr::SyncUserData);
    if (listening_)
        if (ServerTimeMgr* time = ServerTimeMgr::Instance())
            time->RemoveRefreshListener(this, &DailyAdSetMgr::OnRefresh);
}

std::string DailyAdSetMgr::VersionedKey(const std::string& key) { return engine::Format("{0}_{1}", key, kKeyVersion); }

// Row 7, slot 2 gives "WatchAdNum_1_7_2", so each row keeps its own count per slot.
std::string DailyAdSetMgr::WatchKey(std::int32_t rowId, int slot) {
    return engine::Format("{0}_{1}_{2}_{3}", "WatchAdNum", kKeyVersion, rowId, slot);
}

// Ids 4 and 7 become "4_7". An empty list becomes empty text, which IsTodayEmpty reads as having
// no row to offer.
std::string DailyAdSetMgr::Joined(const std::vector<std::int32_t>& ids) {
    std::string text;
    for (std::int32_t id : ids) text += (text.empty() ? "" : "_") + std::to_string(id);
    return text;
}

// The inverse of Joined. A part that does not parse becomes 0 instead of being dropped, so the ids
// after it keep the positions that the saved index counts by.
std::vector<std::int32_t> DailyAdSetMgr::SplitIds(const std::string& text) {
    std::vector<std::int32_t> ids;
    if (text.empty()) return ids;
    for (std::string_view part : engine::SplitKeepingEmpty(text, '_')) {
        std::string error;
        ids.push_back(CellParser::Int32(part, error).value_or(0));
    }
    return ids;
}

// Reads and writes go through these four helpers with one shared store category. Without a store,
// reads give empty text or 0 and writes are dropped.
std::string DailyAdSetMgr::GetText(const std::string& key) const {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetString(key, "", false, StoreCategory::CheckInAndMovedKeys) : "";
}

std::int32_t DailyAdSetMgr::GetNumber(const std::string& key) const {
    const UserDataManager* store = UserDataManager::Instance();
    return store ? store->GetInt(key, 0, false, StoreCategory::CheckInAndMovedKeys) : 0;
}

void DailyAdSetMgr::SetText(const std::string& key, const std::string& value) const {
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetString(key, value, false, StoreCategory::CheckInAndMovedKeys);
}

void DailyAdSetMgr::SetNumber(const std::string& key, std::int32_t value) const {
    if (UserDataManager* store = UserDataManager::Instance())
        store->SetInt(key, value, false, StoreCategory::CheckInAndMovedKeys);
}

const DailyAdSet_TableItem* DailyAdSetMgr::Row(std::int32_t id) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->dailyAdSetTable.GetItemByID(id) : nullptr;
}

void DailyAdSetMgr::RegisterScreenEntries() {
    MainScreenEntry entry;
    entry.name = "DailyAdSetBtn";
    entry.slot = 10;
    entry.type = EntranceType::DailyAdSet;
    entry.icon = "ui_Modelbox";
    entry.label = "Daily";
    entry.tips = {RedTipType::DailyAdSet};
    entry.countdown = true;
    entry.window = "DailyAdSetUI";
    entry.param = 2; // "PopupOpenMode.EnterIcon"
    // Asks for the manager on each call instead of capturing it, so the registered entry never
    // holds a pointer to one. An empty optional means there is no manager to ask.
    entry.shownWhen = []() -> std::optional<bool> {
        if (!Instance()) return std::nullopt;
        return Instance()->IsActive();
    };
    entry.timeLeft = EntranceClocks::NextUtcDay();
    MainScreenEntries::Add(std::move(entry));
    // The count is 1 or 0, however many slots are still unclaimed.
    MainScreenEntries::SetRedDotCount(RedTipType::DailyAdSet,
                                      [] { return Instance() && Instance()->HasRewardLeft() ? 1 : 0; });
}

void DailyAdSetMgr::Init() {
    CallLog::Record("DailyAdSetMgr.Init");
    RegisterScreenEntries();
    // Obtained rows must be loaded before the candidates are listed, because FillTodayCandidates
    // leaves them out.
    LoadObtainedSets();
    FillTodayCandidates();
    if (ServerTimeMgr* time = ServerTimeMgr::Instance()) {
        // Removing first keeps a repeated Init from registering the listener twice, which would
        // run the day reset twice.
        time->RemoveRefreshListener(this, &DailyAdSetMgr::OnRefresh);
        time->AddRefreshListener(this, &DailyAdSetMgr::OnRefresh);
        listening_ = true;
    }
    // A list already in the store is left alone, so that the saved index still points at the same
    // row after a restart.
    if (IsTodayEmpty()) SaveTodayIds();
    LoadCurrentSet();
}

void DailyAdSetMgr::LoadObtainedSets() {
    for (std::int32_t id : SplitIds(GetText(VersionedKey(kGetDataIds))))
        if (!Contains(obtainedIds, id)) obtainedIds.push_back(id);
}

// Appends missing rows in table order and never removes one. ResetDay therefore clears the list
// first, to drop rows obtained since.
void DailyAdSetMgr::FillTodayCandidates() {
    TableMgr* tables = TableMgr::Instance();
    if (!tables) return;
    for (const DailyAdSet_TableItem* row : tables->dailyAdSetTable.Items())
        if (!IsSetObtained(row->id) && !Contains(todayIds, row->id)) todayIds.push_back(row->id);
}

void DailyAdSetMgr::SaveTodayIds() const {
    // An empty list is not written, so it cannot wipe ids that are already stored.
    if (!todayIds.empty()) SetText(kTodayDataId, Joined(todayIds));
}

void DailyAdSetMgr::SaveObtainedSets() const {
    if (!obtainedIds.empty()) SetText(VersionedKey(kGetDataIds), Joined(obtainedIds));
}

void DailyAdSetMgr::LoadCurrentSet() {
    const std::string today = GetText(kTodayDataId);
    if (today.empty()) return;
    const std::vector<std::int32_t> ids = SplitIds(today);
    std::int32_t index = GetNumber(VersionedKey(kDataIndex));
    if (index < 0 || index >= static_cast<std::int32_t>(ids.size())) index = 0;
    // Written back so that TodayWatchKey, which reads the index from the store, works with the
    // corrected value.
    SetNumber(VersionedKey(kDataIndex), index);
    currentSet = Row(ids[static_cast<std::size_t>(index)]);
}

void DailyAdSetMgr::OnRefresh(RefreshPeriod period) {
    if (period != RefreshPeriod::OneUTCDay || !IsUnlocked()) return;
    const UIMgr* windows = UIMgr::Instance();
    if (windows && windows->FindEntry(kWindowName)) {
        Log("is ui open");
        // The open window's slots hold copies of the row id, reward and ad count. Resetting now
        // would count their next ad against a different row.
        resetPending = true;
        return;
    }
    Log("cross day ResetData");
    ResetDay();
}

void DailyAdSetMgr::ApplyPendingReset() {
    if (!resetPending) return;
    // Cleared first, so the second call made when the window is closed by its button finds nothing
    // to do.
    resetPending = false;
    ResetDay();
}

// The order matters: the list is emptied, PickTodaySet refills it, and ResetWatchCounts then goes
// through the new ids.
void DailyAdSetMgr::ResetDay() {
    todayIds.clear();
    SetNumber(VersionedKey(kGetRewardIndex), 0);
    PickTodaySet();
    ResetWatchCounts();
}

void DailyAdSetMgr::PickTodaySet() {
    FillTodayCandidates();
    const std::string today = Joined(todayIds);
    // Stored even when empty. Once each row is obtained, this makes IsActive false and hides the
    // entrance.
    SetText(kTodayDataId, today);
    if (today.empty()) return;
    const std::vector<std::int32_t> ids = SplitIds(today);
    const std::int32_t count = static_cast<std::int32_t>(ids.size());
    std::int32_t index = GetNumber(VersionedKey(kDataIndex));
    // Take rows 4, 7, 9 at index 1. If no set was obtained the index steps to 2, row 9, and a day
    // later 3 wraps to 0, row 4. If row 7's set was obtained the list is 4, 9, so index 1 is kept
    // and already means row 9. An index past the end of the shorter list starts again at 0.
    if (index < 0 || index >= count) {
        index = 0;
    } else if (GetNumber(kToNextFlag) == 1) {
        SetNumber(kToNextFlag, 0);
    } else {
        ++index;
    }
    if (index >= count) index = 0;
    Log("ResetTodayRewardItem curIndex = " + std::to_string(index));
    SetNumber(VersionedKey(kDataIndex), index);
    Log("ResetTodayRewardItem id = " + std::to_string(ids[static_cast<std::size_t>(index)]));
    currentSet = Row(ids[static_cast<std::size_t>(index)]);
}

// Clears each candidate and not just the current row, since the index wraps and a row can come
// round again with its old counts.
void DailyAdSetMgr::ResetWatchCounts() const {
    for (std::int32_t id : todayIds)
        for (int slot = 0; slot < kSlotCount; ++slot) SetNumber(WatchKey(id, slot), 0);
}

bool DailyAdSetMgr::IsUnlocked() const {
    const PlayerMgr* player = PlayerMgr::Instance();
    return player && player->IsModuleOpen(ModuleId::DailyAdSet);
}

bool DailyAdSetMgr::IsTodayEmpty() const { return GetText(kTodayDataId).empty(); }

bool DailyAdSetMgr::IsActive() const { return IsUnlocked() && !IsTodayEmpty(); }

// An index equal to the size of the reward list means the last slot is claimed: with three
// rewards, slots 0 to 2 are open and 3 is done.
bool DailyAdSetMgr::HasRewardLeft() const {
    return IsActive() && currentSet && GetRewardIndex() < static_cast<std::int32_t>(currentSet->rewardList.size());
}

std::int32_t DailyAdSetMgr::GetRewardIndex() const { return GetNumber(VersionedKey(kGetRewardIndex)); }

void DailyAdSetMgr::AdvanceRewardIndex() { SetNumber(VersionedKey(kGetRewardIndex), GetRewardIndex() + 1); }

// Empty text stands for an index outside the list. Both callers test for it, so no count is read
// or written under a meaningless key.
std::string DailyAdSetMgr::TodayWatchKey(int slot) const {
    const std::int32_t index = GetNumber(VersionedKey(kDataIndex));
    if (index < 0 || index >= static_cast<std::int32_t>(todayIds.size())) return "";
    return WatchKey(todayIds[static_cast<std::size_t>(index)], slot);
}

std::int32_t DailyAdSetMgr::GetWatchedAdCount(int slot) const {
    const std::string key = TodayWatchKey(slot);
    return key.empty() ? -1 : GetNumber(key);
}

void DailyAdSetMgr::AddWatchedAd(int slot) {
    const std::string key = TodayWatchKey(slot);
    if (!key.empty()) SetNumber(key, GetNumber(key) + 1);
}

bool DailyAdSetMgr::IsSetObtained(std::int32_t rowId) const { return Contains(obtainedIds, rowId); }

void DailyAdSetMgr::AddObtainedSet(std::int32_t rowId, bool save) {
    if (!IsSetObtained(rowId)) obtainedIds.push_back(rowId);
    if (save) SaveObtainedSets();
}

void DailyAdSetMgr::SetToNextFlag(std::int32_t flag) { SetNumber(kToNextFlag, flag); }

void DailyAdSetMgr::SyncUserData() {
    CallLog::Record("DailyAdSetMgr.SyncUserData");
    for (const std::string& key : {VersionedKey(kGetDataIds), std::string(kTodayDataId)})
        SetText(key, engine::PlayerPrefs::GetString(key));
    for (const std::string& key : {VersionedKey(kDataIndex), std::string(kToNextFlag), VersionedKey(kGetRewardIndex)})
        SetNumber(key, engine::PlayerPrefs::GetInt(key));
    // The obtained ids just copied are needed to list the candidates, and the candidates are
    // needed to form the watch keys copied last.
    LoadObtainedSets();
    FillTodayCandidates();
    for (std::int32_t id : todayIds)
        for (int slot = 0; slot < kSlotCount; ++slot)
            SetNumber(WatchKey(id, slot), engine::PlayerPrefs::GetInt(WatchKey(id, slot)));
}

} // namespace Game
