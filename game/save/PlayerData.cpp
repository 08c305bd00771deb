/*
 * Holds the player's state in memory and mirrors it in the user data store, piece by piece, under
 * a key and a category. Setters change a field and write it through; SavePart and SaveAll write
 * larger parts as JSON text, and LoadAll reads the pieces back. Stage, set and theme records can
 * also be loaded on demand and are then cached by id. Apart from the store, Fields describes the
 * model as a single JSON object for ToJson and FromJson. While no store exists, writes are dropped
 * and reads give defaults.
 */
#include "game/save/PlayerData.h"

#include "engine/core/Debug.h"
#include "game/core/records/RecordReadLog.h"
#include "game/core/utils/GameUtils.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/save/ActivityDataKeys.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerDataKeys.h"
#include "game/tables/TableMgr.h"

#include <array>
#include <utility>

namespace Game {

using Keys = PlayerDataKeys;

namespace {

// The interrupted-stage record lives with the other player values, so that it lands in the
// same transaction as the energy spent on the start and the part it belongs to.
constexpr StoreCategory kStageRecordCategory = StoreCategory::ProfileAndRecords;

// Currencies in the order the bulk save and load visit them.
constexpr std::array<CurrencyType, 15> kStoredCurrencies = {
    CurrencyType::DIAMOND,
    CurrencyType::COIN,
    CurrencyType::KEY,
    CurrencyType::TIPITEM,
    CurrencyType::POWER,
    CurrencyType::LIKE,
    CurrencyType::WEEK_LIKE,
    CurrencyType::DAY_LIKE,
    CurrencyType::ICON_COIN,
    CurrencyType::BANNER_COIN,
    CurrencyType::BACKGROUND_COIN,
    CurrencyType::DRAWING_COIN,
    CurrencyType::EFFECT_COIN,
    CurrencyType::DESKTOP_COIN,
    CurrencyType::TRAY_COIN,
};

// Currencies in the order of the single-JSON form.
constexpr std::array<CurrencyType, 15> kJsonCurrencies = {
    CurrencyType::DIAMOND,
    CurrencyType::LIKE,
    CurrencyType::DAY_LIKE,
    CurrencyType::WEEK_LIKE,
    CurrencyType::POWER,
    CurrencyType::KEY,
    CurrencyType::COIN,
    CurrencyType::TIPITEM,
    CurrencyType::ICON_COIN,
    CurrencyType::BANNER_COIN,
    CurrencyType::BACKGROUND_COIN,
    CurrencyType::DRAWING_COIN,
    CurrencyType::EFFECT_COIN,
    CurrencyType::DESKTOP_COIN,
    CurrencyType::TRAY_COIN,
};

// Without a store the value lives on in memory only; PutDate and PutText behave the same way.
void PutInt(const char* key, std::int32_t value, StoreCategory category) {
    if (UserDataManager* store = PlayerAccess::Store()) store->SetInt(key, value, false, category);
}

void PutDate(const char* key, const engine::DateTime& value, StoreCategory category) {
    if (UserDataManager* store = PlayerAccess::Store()) store->SetDateTime(key, value, false, category);
}

void PutText(const std::string& key, const std::string& value, StoreCategory category) {
    if (UserDataManager* store = PlayerAccess::Store()) store->SetString(key, value, false, category);
}

// A missing key and a missing store both read as 0, so callers cannot tell them from a stored 0.
std::int32_t ReadInt(const char* key, StoreCategory category) {
    UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetInt(key, 0, false, category) : 0;
}

// Writes to the field only when a date is stored; otherwise the field keeps its value, whereas
// ReadInt would hand back 0.
void ReadDate(const char* key, StoreCategory category, engine::DateTime& field) {
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    if (std::optional<engine::DateTime> stored = store->GetDateTime(key, std::nullopt, false, category))
        field = *stored;
}

// Empty text means "nothing stored" to the callers, whether the store, the key or the content is
// missing.
std::string ReadText(const std::string& key, StoreCategory category) {
    UserDataManager* store = PlayerAccess::Store();
    return store ? store->GetString(key, "", false, category) : std::string();
}

// Parses stored text and hands it to `read`; logs the prefix and the text when the text is
// no JSON or `read` fails (returns false or meets a member of the wrong kind). False then.
template <class Read>
bool ReadStoredJson(const std::string& text, const std::string& errorPrefix, Read&& read) {
    engine::Result<engine::Json> parsed = engine::ParseJson(text);
    if (!parsed) {
        engine::Debug::LogError(errorPrefix + text);
        return false;
    }
    // The type error is swallowed here so that it ends in the same log line as a reader that
    // returns false.
    try {
        if (read(parsed.Value())) return true;
    } catch (const engine::JsonTypeError&) {}
    engine::Debug::LogError(errorPrefix + text);
    return false;
}

// The list is assigned only after the whole conversion has succeeded, so bad text leaves the old
// list in place, as does empty text.
void LoadList(const char* key, StoreCategory category, const char* errorPrefix, std::vector<std::int32_t>& list) {
    const std::string text = ReadText(key, category);
    if (text.empty()) return;
    ReadStoredJson(text, errorPrefix, [&list](const engine::Json& json) {
        list = json.get<std::vector<std::int32_t>>();
        return true;
    });
}

// Fills the live record in place, whereas LoadRecord parses into a new object and drops it on
// failure. Empty text leaves the record alone and logs nothing.
void LoadInto(const char* key, StoreCategory category, const char* errorPrefix, ModelDataBase& record) {
    const std::string text = ReadText(key, category);
    if (text.empty()) return;
    ReadStoredJson(text, errorPrefix, [&record](const engine::Json& json) { return record.FromJson(json); });
}

Theme_TableItem* ThemeRow(std::int32_t themeId) {
    TableMgr* tables = TableMgr::Instance();
    return tables ? tables->themeTable.GetItemByID(themeId) : nullptr;
}

// The statistics that ResaveStatCounters has to copy as strings. A new text statistic within its
// range must be added here, or it would be copied through the integer calls.
bool IsTextStat(StatKey key) {
    return key == StatKey::PlayerName || key == StatKey::CreateVersion || key == StatKey::CurrentVersion ||
           key == StatKey::VersionUpdate || key == StatKey::AppVersion;
}

} // namespace

// Gives each stored currency an entry of 0 and the energy currency a regeneration time, so later
// walks over these maps find their entries.
PlayerData::PlayerData() {
    for (CurrencyType kind : kStoredCurrencies) currencys[kind] = 0;
    currencyRegtimes[CurrencyType::POWER] = engine::DateTime::MinValue;
}

// Builds the store key of a single record: a key "k" with id 1003 gives "k_1003".
std::string PlayerData::RecordKey(const char* key, std::int32_t id) {
    return std::string(key) + "_" + std::to_string(id);
}

// Returns null for a currency without a store key. SetCurrency checks for that, but the bulk loops
// and Fields do not, so a currency added to kStoredCurrencies or kJsonCurrencies needs a case here
// too.
const char* PlayerData::CurrencyKey(CurrencyType kind) {
    switch (kind) {
    case CurrencyType::LIKE:
        return Keys::currency_like;
    case CurrencyType::DIAMOND:
        return Keys::currency_diamond;
    case CurrencyType::COIN:
        return Keys::currency_coin;
    case CurrencyType::KEY:
        return Keys::currency_key;
    case CurrencyType::POWER:
        return Keys::currency_power;
    case CurrencyType::TIPITEM:
        return Keys::currency_tipItem;
    case CurrencyType::DAY_LIKE:
        return Keys::currency_daylike;
    case CurrencyType::WEEK_LIKE:
        return Keys::currency_weeklike;
    case CurrencyType::ICON_COIN:
        return Keys::currency_icon_coin;
    case CurrencyType::BANNER_COIN:
        return Keys::currency_banner_coin;
    case CurrencyType::BACKGROUND_COIN:
        return Keys::currency_background_coin;
    case CurrencyType::DRAWING_COIN:
        return Keys::currency_drawing_coin;
    case CurrencyType::EFFECT_COIN:
        return Keys::currency_effect_coin;
    case CurrencyType::DESKTOP_COIN:
        return Keys::currency_desktop_coin;
    case CurrencyType::TRAY_COIN:
        return Keys::currency_tray_coin;
    default:
        return nullptr;
    }
}

// Uses find because operator[] would insert an entry and is not available in a const method; an
// unknown currency counts as 0.
std::int32_t PlayerData::GetCurrency(CurrencyType kind) const {
    const auto found = currencys.find(kind);
    return found == currencys.end() ? 0 : found->second;
}

// ---- Setters ----

void PlayerData::SetCurrency(CurrencyType kind, std::int32_t value) {
    currencys[kind] = value;
    // A currency without a key is changed in memory but not stored.
    if (const char* key = CurrencyKey(kind)) PutInt(key, value, StoreCategory::Currencies);
}

void PlayerData::SetCurrencyRegTime(CurrencyType kind, const engine::DateTime& time) {
    currencyRegtimes[kind] = time;
    // Only the energy currency has a store key for its time; times of other currencies stay in
    // memory.
    if (kind == CurrencyType::POWER) PutDate(Keys::currencyregtimes_power, time, StoreCategory::Currencies);
}

void PlayerData::SetCurSetID(std::int32_t id) {
    curSetID = id;
    PutInt(Keys::curSetID, id, StoreCategory::Progress);
}

void PlayerData::SetThemeChapter(std::int32_t chapter) {
    themeChapter = chapter;
    PutInt(Keys::themeChapter, chapter, StoreCategory::Progress);
}

void PlayerData::SetThemeFinishSetCount(std::int32_t count) {
    themeFinishSetCount = count;
    PutInt(Keys::themeFinishSetCount, count, StoreCategory::Progress);
}

void PlayerData::SetThemeUnlockSetCount(std::int32_t count) {
    themeUnlockSetCount = count;
    // The count is stored under the key maxUnlockStageID, whose name differs from the field.
    // SaveAll, LoadIntegers and Fields use the same key, so it must change in all of them or none.
    PutInt(Keys::maxUnlockStageID, count, StoreCategory::Progress);
}

void PlayerData::SetCreateTime(const engine::DateTime& time) {
    createTime = time;
    PutDate(Keys::createTime, time, StoreCategory::AccountDates);
}

void PlayerData::SetLoginTime(const engine::DateTime& time) {
    loginTime = time;
    PutDate(Keys::loginTime, time, StoreCategory::AccountDates);
}

void PlayerData::SetUnlimitPowerEndTime(const engine::DateTime& time) {
    unLimitPowerEndTime = time;
    PutDate(Keys::unlimitPowerEndTime, time, StoreCategory::EnergyFlags);
}

void PlayerData::SetNewPlayerUnlimitPowerFlag(std::int32_t flag) {
    // Despite its verb, this name is a data field and not a getter.
    getNewPlayerUnLimitPowerFlag = flag;
    PutInt(Keys::newPlayerUnlimitPowerFlag, flag, StoreCategory::EnergyFlags);
}

void PlayerData::SetDayAdChestBoxCount(std::int32_t count) {
    perDayAdChestBoxCount = count;
    PutInt(Keys::dayAdChestBoxCount, count, StoreCategory::EnergyFlags);
}

void PlayerData::SetBuyRemoveAdFlag(std::int32_t flag) {
    buyRemoveAdFlag = flag;
    // The flag is filed under AccountDates, not with the other flags. SaveAll and LoadIntegers
    // name the same category, and all three have to agree.
    PutInt(Keys::buyRemoveAdFlag, flag, StoreCategory::AccountDates);
}

void PlayerData::SetCheckInLastGetDate(const engine::DateTime& date) {
    checkInLastGetDate = date;
    PutDate(Keys::checkInLastGetDate, date, StoreCategory::CheckInAndMovedKeys);
}

void PlayerData::SetCheckInGetDay(std::int32_t day) {
    checkInGetDay = day;
    PutInt(Keys::checkInGetDay, day, StoreCategory::CheckInAndMovedKeys);
}

void PlayerData::SetCheckInShowDay(std::int32_t day) {
    checkInShowDay = day;
    PutInt(Keys::checkInShowDay, day, StoreCategory::CheckInAndMovedKeys);
}

// ---- Single records ----

void PlayerData::SaveRecord(const char* key, std::int32_t id, const ModelDataBase& record, StoreCategory category) {
    // Each record is a store entry of its own, so saving one stage, set or theme does not rewrite
    // the others.
    PutText(RecordKey(key, id), engine::WriteJson(record.ToJson()), category);
}

// Writes a record only if it is already held in memory; for an id that was not loaded or created,
// nothing happens. SaveSetData follows the same rule.
void PlayerData::SaveStageData(std::int32_t modelId) {
    const auto found = stageDatas.Find(modelId);
    if (found != stageDatas.end())
        SaveRecord(Keys::stage_datas, modelId, *found->second, StoreCategory::ProfileAndRecords);
}

void PlayerData::SaveSetData(std::int32_t setId) {
    const auto found = setDatas.Find(setId);
    if (found != setDatas.end()) SaveRecord(Keys::setDatas, setId, *found->second, StoreCategory::SetsAndActivities);
}

// Needs the theme's table row to pick the map, so a theme without a row is skipped here, while
// SaveThemes walks the maps and needs no row.
void PlayerData::SaveThemeData(std::int32_t themeId) {
    RecordMap<ThemeStateData>* themes = ThemeDictionary(themeId);
    if (!themes) return;
    const auto found = themes->Find(themeId);
    if (found != themes->end()) SaveRecord(Keys::themeDatas, themeId, *found->second, StoreCategory::ThemeRecords);
}

RecordMap<ThemeStateData>* PlayerData::ThemeDictionary(std::int32_t themeId) {
    const Theme_TableItem* row = ThemeRow(themeId);
    if (!row) return nullptr;
    // Chapter 1 and above belongs to themeDatas, chapter 0 and below to the activity themes. The
    // result points at a member of this object, so the caller does not own it.
    return row->chapter <= 0 ? &activtyThemeDatas : &themeDatas;
}

// Returns the held record, or reads, parses and caches it; null when nothing is stored or the text
// cannot be read. keyField names the member with the record's own id, which becomes the cache key.
// The map owns the record, so the returned pointer lasts only as long as its entry.
template <class Record>
Record* PlayerData::LoadRecord(RecordMap<Record>& records, const char* key, std::int32_t id, StoreCategory category,
                               std::int32_t Record::*keyField, const char* errorPrefix) {
    const auto cached = records.Find(id);
    // A held record wins over the store, so changes not yet saved are not lost to a reload.
    if (cached != records.end()) return cached->second.get();
    const std::string text = ReadText(RecordKey(key, id), category);
    if (text.empty()) return nullptr;
    auto record = std::make_unique<Record>();
    if (!ReadStoredJson(text, errorPrefix, [&record](const engine::Json& json) { return record->FromJson(json); }))
        return nullptr;
    // A record already held under the stored id stays: callers may keep pointers to it.
    const std::int32_t ownId = (*record).*keyField;
    // The stored id may differ from the requested one. If the text under 5 says 7, the record is
    // cached under 7; a second request for 5 misses the cache, parses again and returns the record
    // held under 7.
    const auto held = records.Find(ownId);
    if (held != records.end()) return held->second.get();
    // The plain pointer has to be taken before the move, which leaves record empty.
    Record* loaded = record.get();
    records.Set(ownId, std::move(record));
    return loaded;
}

StageData* PlayerData::GetOrLoadStageData(std::int32_t modelId) {
    return LoadRecord(stageDatas, Keys::stage_datas, modelId, StoreCategory::ProfileAndRecords, &StageData::modelID,
                      "LoadStageData error:");
}

SetData* PlayerData::GetOrLoadSetData(std::int32_t setId) {
    return LoadRecord(setDatas, Keys::setDatas, setId, StoreCategory::SetsAndActivities, &SetData::setID,
                      "LoadSetData error:");
}

ThemeStateData* PlayerData::GetOrLoadThemeData(std::int32_t themeId) {
    // The map must be known before the lookup, so without a table row the result is null even for
    // a theme that is held.
    RecordMap<ThemeStateData>* themes = ThemeDictionary(themeId);
    if (!themes) return nullptr;
    return LoadRecord(*themes, Keys::themeDatas, themeId, StoreCategory::ThemeRecords, &ThemeStateData::themeID,
                      "LoadThemeData error:");
}

// ---- Parts ----

void PlayerData::SaveList(const char* key, const std::vector<std::int32_t>& list, StoreCategory category) {
    // An empty list writes nothing, and LoadList in turn treats missing text as no change.
    if (!list.empty()) PutText(key, engine::WriteJson(engine::Json(list)), category);
}

void PlayerData::SaveThemes() {
    // Both maps are written under the same key prefix. On loading, the table row's chapter sorts
    // each theme into its map again, so nothing in the entry has to tell them apart.
    for (const auto& [id, theme] : themeDatas) SaveRecord(Keys::themeDatas, id, *theme, StoreCategory::ThemeRecords);
    for (const auto& [id, theme] : activtyThemeDatas)
        SaveRecord(Keys::themeDatas, id, *theme, StoreCategory::ThemeRecords);
}

// Writes one activity as its own entry. The parts are dereferenced directly, so activityData must
// hold an object for the requested kind.
void PlayerData::SaveActivityPart(SyncDataKind kind) {
    switch (kind) {
    case SyncDataKind::ModelTripData:
        PutText(ActivityDataKeys::modelTripData, JsonRecord::Write(*activityData.modelTripData),
                StoreCategory::SetsAndActivities);
        break;
    case SyncDataKind::DailyActivityData:
        PutText(ActivityDataKeys::DailyActivityData, JsonRecord::Write(*activityData.dailyActivityData),
                StoreCategory::SetsAndActivities);
        break;
    case SyncDataKind::BattlePassData:
        PutText(ActivityDataKeys::battlePassActivityData, JsonRecord::Write(*activityData.battlePassData),
                StoreCategory::SetsAndActivities);
        break;
    case SyncDataKind::SpinData:
        PutText(ActivityDataKeys::spinActivityData, JsonRecord::Write(*activityData.spinData),
                StoreCategory::SetsAndActivities);
        break;
    default:
        break;
    }
}

// Writes the part that belongs to a sync kind; a kind without a case is ignored. All leads to
// SaveAll, which calls back with single kinds and never with All, so the recursion ends there.
void PlayerData::SavePart(SyncDataKind kind) {
    switch (kind) {
    case SyncDataKind::PlayerInfo:
        PutText(Keys::playerInfo, JsonRecord::Write(playerInfo), StoreCategory::ProfileAndRecords);
        break;
    case SyncDataKind::ServerTime:
        // The server time object is optional; while there is none, the stored entry is left as it
        // is.
        if (serverTimeData)
            PutText(Keys::serverTimeData, engine::WriteJson(serverTimeData->ToJson()),
                    StoreCategory::CheckInAndMovedKeys);
        break;
    case SyncDataKind::FinishGuide:
        SaveList(Keys::finishGuides, finishGuides, StoreCategory::GuidesAndModules);
        break;
    case SyncDataKind::OpenModule:
        SaveList(Keys::openModules, openModules, StoreCategory::GuidesAndModules);
        break;
    case SyncDataKind::OpenSet:
        SaveList(Keys::openSets, openSets, StoreCategory::SetsAndActivities);
        break;
    case SyncDataKind::ThemeData:
        SaveThemes();
        break;
    case SyncDataKind::Task:
        PutText(Keys::campTaskData, JsonRecord::Write(taskData), StoreCategory::ProfileAndRecords);
        break;
    case SyncDataKind::WeekTask:
        PutText(Keys::weekTaskData, JsonRecord::Write(weekTaskData), StoreCategory::ProfileAndRecords);
        break;
    case SyncDataKind::ModelTripData:
    case SyncDataKind::DailyActivityData:
    case SyncDataKind::BattlePassData:
    case SyncDataKind::SpinData:
        SaveActivityPart(kind);
        break;
    case SyncDataKind::All:
        SaveAll();
        break;
    default:
        break;
    }
}

// Writes what is in memory, whether changed or not. Stage, set and theme records that were not
// loaded are not visited, so their store entries stay as they are. Keys and categories here must
// match those of the setters and the load methods.
void PlayerData::SaveAll() {
    PutDate(Keys::createTime, createTime, StoreCategory::AccountDates);
    PutDate(Keys::loginTime, loginTime, StoreCategory::AccountDates);
    PutDate(Keys::unlimitPowerEndTime, unLimitPowerEndTime, StoreCategory::EnergyFlags);
    PutDate(Keys::checkInLastGetDate, checkInLastGetDate, StoreCategory::CheckInAndMovedKeys);
    PutDate(Keys::currencyregtimes_power, currencyRegtimes[CurrencyType::POWER], StoreCategory::Currencies);

    PutInt(Keys::curSetID, curSetID, StoreCategory::Progress);
    PutInt(Keys::maxUnlockStageID, themeUnlockSetCount, StoreCategory::Progress);
    PutInt(Keys::themeFinishSetCount, themeFinishSetCount, StoreCategory::Progress);
    PutInt(Keys::themeChapter, themeChapter, StoreCategory::Progress);
    PutInt(Keys::newPlayerUnlimitPowerFlag, getNewPlayerUnLimitPowerFlag, StoreCategory::EnergyFlags);
    PutInt(Keys::dayAdChestBoxCount, perDayAdChestBoxCount, StoreCategory::EnergyFlags);
    PutInt(Keys::buyRemoveAdFlag, buyRemoveAdFlag, StoreCategory::AccountDates);
    PutInt(Keys::checkInGetDay, checkInGetDay, StoreCategory::CheckInAndMovedKeys);
    PutInt(Keys::checkInShowDay, checkInShowDay, StoreCategory::CheckInAndMovedKeys);

    // Each currency in this list has a case in CurrencyKey, so the key is not null here.
    for (CurrencyType kind : kStoredCurrencies) PutInt(CurrencyKey(kind), GetCurrency(kind), StoreCategory::Currencies);

    SavePart(SyncDataKind::PlayerInfo);
    SavePart(SyncDataKind::ServerTime);
    for (const auto& [id, stage] : stageDatas)
        SaveRecord(Keys::stage_datas, id, *stage, StoreCategory::ProfileAndRecords);
    SavePart(SyncDataKind::Task);
    SavePart(SyncDataKind::WeekTask);
    SavePart(SyncDataKind::OpenModule);
    SavePart(SyncDataKind::OpenSet);
    for (const auto& [id, set] : setDatas) SaveRecord(Keys::setDatas, id, *set, StoreCategory::SetsAndActivities);
    SavePart(SyncDataKind::ThemeData);
    SavePart(SyncDataKind::FinishGuide);
    SavePart(SyncDataKind::DailyActivityData);
    SavePart(SyncDataKind::ModelTripData);
    SavePart(SyncDataKind::BattlePassData);
    SavePart(SyncDataKind::SpinData);
}

// ---- Loading ----

void PlayerData::LoadDates() {
    // A date with nothing stored keeps its current value, so loading into a new object leaves the
    // initial dates standing.
    ReadDate(Keys::createTime, StoreCategory::AccountDates, createTime);
    ReadDate(Keys::loginTime, StoreCategory::AccountDates, loginTime);
    ReadDate(Keys::unlimitPowerEndTime, StoreCategory::EnergyFlags, unLimitPowerEndTime);
    ReadDate(Keys::checkInLastGetDate, StoreCategory::CheckInAndMovedKeys, checkInLastGetDate);
    // Passes a reference to the map entry, which ReadDate fills directly.
    ReadDate(Keys::currencyregtimes_power, StoreCategory::Currencies, currencyRegtimes[CurrencyType::POWER]);
}

// Each listed currency is overwritten, with 0 when nothing is stored, so amounts held before the
// load do not survive it.
void PlayerData::LoadCurrencies() {
    for (CurrencyType kind : kStoredCurrencies) currencys[kind] = ReadInt(CurrencyKey(kind), StoreCategory::Currencies);
}

// As with the currencies, a missing entry sets the field to 0 and does not keep the value in
// memory.
void PlayerData::LoadIntegers() {
    curSetID = ReadInt(Keys::curSetID, StoreCategory::Progress);
    themeUnlockSetCount = ReadInt(Keys::maxUnlockStageID, StoreCategory::Progress);
    themeFinishSetCount = ReadInt(Keys::themeFinishSetCount, StoreCategory::Progress);
    themeChapter = ReadInt(Keys::themeChapter, StoreCategory::Progress);
    getNewPlayerUnLimitPowerFlag = ReadInt(Keys::newPlayerUnlimitPowerFlag, StoreCategory::EnergyFlags);
    perDayAdChestBoxCount = ReadInt(Keys::dayAdChestBoxCount, StoreCategory::EnergyFlags);
    buyRemoveAdFlag = ReadInt(Keys::buyRemoveAdFlag, StoreCategory::AccountDates);
    checkInGetDay = ReadInt(Keys::checkInGetDay, StoreCategory::CheckInAndMovedKeys);
    checkInShowDay = ReadInt(Keys::checkInShowDay, StoreCategory::CheckInAndMovedKeys);
}

// Reads the parts that are stored as one JSON text each. A part without text keeps its current
// content, and one that fails is logged without stopping the rest.
void PlayerData::LoadRecords() {
    LoadInto(Keys::playerInfo, StoreCategory::ProfileAndRecords, "LoadPlayerInfo error:", playerInfo);
    LoadInto(ActivityDataKeys::modelTripData, StoreCategory::SetsAndActivities,
             "LoadModelTripData error:", *activityData.modelTripData);
    LoadInto(ActivityDataKeys::DailyActivityData, StoreCategory::SetsAndActivities,
             "LoadDailyActivityData error:", *activityData.dailyActivityData);
    LoadInto(ActivityDataKeys::battlePassActivityData, StoreCategory::SetsAndActivities,
             "LoadBattlePassData error:", *activityData.battlePassData);
    LoadInto(ActivityDataKeys::spinActivityData, StoreCategory::SetsAndActivities,
             "LoadSpinData error:", *activityData.spinData);
    LoadList(Keys::finishGuides, StoreCategory::GuidesAndModules, "LoadFinishGuides error:", finishGuides);
    const std::string serverTimeText = ReadText(Keys::serverTimeData, StoreCategory::CheckInAndMovedKeys);
    if (!serverTimeText.empty()) {
        // Built apart and moved in only after a successful read, so a failure keeps the present
        // object, or none.
        auto loaded = std::make_unique<ServerTimeData>();
        if (ReadStoredJson(serverTimeText, "LoadServerTimeData error:", [&loaded](const engine::Json& json) {
                loaded->FromJson(json);
                // The result of FromJson is not consulted; only text that is no JSON or a member
                // of the wrong kind counts as failure here.
                return true;
            }))
            serverTimeData = std::move(loaded);
    }
    LoadInto(Keys::campTaskData, StoreCategory::ProfileAndRecords, "LoadTaskData error:", taskData);
    LoadInto(Keys::weekTaskData, StoreCategory::ProfileAndRecords, "LoadWeekTaskData error:", weekTaskData);
    LoadList(Keys::openModules, StoreCategory::GuidesAndModules, "LoadOpenModules error:", openModules);
    LoadList(Keys::openSets, StoreCategory::SetsAndActivities, "LoadOpenSets error:", openSets);
}

void PlayerData::LoadThemes() {
    TableMgr* tables = TableMgr::Instance();
    // Without the tables there is no list of theme ids to go by, so no themes are loaded.
    if (!tables) return;
    for (const Theme_TableItem* row : tables->themeTable.Items()) {
        // With themeChapter 3, rows of chapters 1 to 3 are loaded and chapter 4 is not. Rows of
        // chapter 0 or below ignore the player's chapter and are loaded when their themeType is
        // above 0.
        const bool wanted = row->chapter >= 1 ? themeChapter >= row->chapter : row->themeType > 0;
        if (wanted) GetOrLoadThemeData(row->id);
    }
}

// The order matters: LoadRecords fills openSets for the loop below, and LoadIntegers sets
// themeChapter, on which LoadThemes bases its choice.
void PlayerData::LoadAll() {
    LoadDates();
    LoadCurrencies();
    LoadIntegers();
    LoadRecords();
    // The calls are made for the cache they fill; an id without a stored record gives null and is
    // passed over.
    for (std::int32_t id : openSets) {
        GetOrLoadSetData(id);
        GetOrLoadStageData(id);
    }
    LoadThemes();
}

// Reads each statistic in the range and writes the same value back. The key alone does not carry
// its value type, so the branches choose the matching float, string, bool or integer calls.
void PlayerData::ResaveStatCounters() {
    UserDataManager* store = PlayerAccess::Store();
    if (!store) return;
    // The end is exclusive, so StartPowerPart and the keys after it are not copied.
    for (int value = kStatKeyFirst; value < static_cast<int>(StatKey::StartPowerPart); ++value) {
        const StatKey key = static_cast<StatKey>(value);
        // Integer is the fallback in the last branch, so a key of another type has to be caught by
        // a branch before it.
        if (key == StatKey::IapPurchaseNum)
            store->SetStatFloat(key, store->GetStatFloat(key, true, StoreCategory::Statistics),
                                StoreCategory::Statistics);
        else if (IsTextStat(key))
            store->SetStatString(key, store->GetStatString(key, true, StoreCategory::Statistics),
                                 StoreCategory::Statistics);
        else if (key == StatKey::IsInAlternativePhase)
            store->SetStatBool(key, store->GetStatBool(key, true, StoreCategory::Statistics),
                               StoreCategory::Statistics);
        else
            store->SetStatInt(key, store->GetStatInt(key, 0, true, StoreCategory::Statistics),
                              StoreCategory::Statistics);
    }
}

// ---- Interrupted-stage record ----

void PlayerData::SaveStageRecord(std::int32_t modelId, std::int32_t maxWaves, std::int32_t finishWaves) {
    // There is one entry for all models, so saving a record replaces the previous one, whichever
    // model it belonged to.
    StageRecordData record;
    record.modelID = modelId;
    record.maxWaves = maxWaves;
    record.finishWaves = finishWaves;
    if (UserDataManager* store = PlayerAccess::Store())
        store->SetString(Keys::stageRecordData, JsonRecord::Write(record), false, kStageRecordCategory);
}

// Returns the stored record only if it belongs to the given model, and null otherwise. The caller
// owns the result, and the store entry stays until it is overwritten or cleared.
std::unique_ptr<StageRecordData> PlayerData::LoadStageRecord(std::int32_t modelId) {
    UserDataManager* store = PlayerAccess::Store();
    const std::string text =
        store ? store->GetString(Keys::stageRecordData, "", false, kStageRecordCategory) : std::string();
    if (text.empty()) return nullptr;
    auto record = std::make_unique<StageRecordData>();
    if (!ReadStoredJson(text,
                        "LoadStageData error:", [&record](const engine::Json& json) { return record->FromJson(json); }))
        return nullptr;
    // A record stored for model 12 gives null when 15 is asked for. The explicit move is needed
    // because a unique_ptr inside a conditional expression is not moved by itself.
    return record->modelID == modelId ? std::move(record) : nullptr;
}

void PlayerData::ClearStageRecord() {
    UserDataManager* store = PlayerAccess::Store();
    // Writes only when there is something to clear, which spares a store write. The empty text is
    // what LoadStageRecord takes as no record.
    if (store && !store->GetString(Keys::stageRecordData, "", false, kStageRecordCategory).empty())
        store->SetString(Keys::stageRecordData, "", false, kStageRecordCategory);
}

// ---- Single-JSON form ----

namespace {

// The amount of one currency of the currency map (0 when it holds none).
struct CurrencyAmount {
    // Selects the map entry to handle: the currencies share one map but have separate names in the
    // JSON, so Fields passes the same map once per currency.
    CurrencyType kind;
    void Write(engine::Json& object, const char* name, const std::map<CurrencyType, std::int32_t>& map) const {
        const auto found = map.find(kind);
        object[name] = found == map.end() ? 0 : found->second;
    }
    bool Read(const engine::Json& member, std::map<CurrencyType, std::int32_t>& map) const {
        // Creates the entry if needed; a currency whose name is absent from the JSON does not get
        // here.
        map[kind] = engine::AsInt(member);
        return true;
    }
};

// The regeneration time of one currency (the minimum date when it holds none).
struct CurrencyTime {
    // Works like CurrencyAmount, but leaves the date format to the Seconds form, so these times
    // look like the other dates in the JSON.
    CurrencyType kind;
    void Write(engine::Json& object, const char* name, const std::map<CurrencyType, engine::DateTime>& map) const {
        const auto found = map.find(kind);
        JsonRecord::Seconds().Write(object, name, found == map.end() ? engine::DateTime::MinValue : found->second);
    }
    bool Read(const engine::Json& member, std::map<CurrencyType, engine::DateTime>& map) const {
        // The index creates a missing entry before the read, so there is a date to fill.
        return JsonRecord::Seconds().Read(member, map[kind]);
    }
};

// Keeps a Guid as text in the JSON, with ToString and TryParse as the two directions.
struct GuidText {
    void Write(engine::Json& object, const char* name, const engine::Guid& guid) const {
        object[name] = guid.ToString();
    }
    bool Read(const engine::Json& member, engine::Guid& guid) const {
        // The outcome of the parse is not passed on, so text that is no Guid does not count as a
        // failed read.
        engine::Guid::TryParse(engine::AsString(member), guid);
        return true;
    }
};

// Marks a single-JSON form as a player model to be moved into the account store.
const std::string kInitUserDataMark = "1";

} // namespace

// One walk serves both directions: ToJson passes a const model and FromJson a mutable one. The
// third argument supplies the Write and Read used for a field. A field added to the model needs a
// line here for this form, and separate lines in SaveAll and the load methods for the store.
template <class Self, class Visit>
void PlayerData::Fields(Self& self, Visit&& visit) {
    using Seconds = JsonRecord::Seconds;
    using WhenSet = JsonRecord::WhenSet;
    // The guid and playerID travel in this form; SaveAll and LoadAll do not handle them.
    visit(Keys::guid, self.guid, GuidText{});
    visit(Keys::createTime, self.createTime, Seconds{});
    visit(Keys::loginTime, self.loginTime, Seconds{});
    for (CurrencyType kind : kJsonCurrencies) visit(CurrencyKey(kind), self.currencys, CurrencyAmount{kind});
    visit(Keys::currencyregtimes_power, self.currencyRegtimes, CurrencyTime{CurrencyType::POWER});
    visit(Keys::playerID, self.playerID);
    visit(Keys::campTaskData, self.taskData);
    visit(Keys::weekTaskData, self.weekTaskData);
    visit(Keys::curSetID, self.curSetID);
    visit(Keys::themeChapter, self.themeChapter);
    visit(Keys::themeFinishSetCount, self.themeFinishSetCount);
    visit(Keys::maxUnlockStageID, self.themeUnlockSetCount);
    visit(Keys::playerInfo, self.playerInfo);
    visit(Keys::activityData, self.activityData);
    visit(Keys::unlimitPowerEndTime, self.unLimitPowerEndTime, Seconds{});
    visit(Keys::newPlayerUnlimitPowerFlag, self.getNewPlayerUnLimitPowerFlag);
    visit(Keys::dayAdChestBoxCount, self.perDayAdChestBoxCount);
    visit(Keys::buyRemoveAdFlag, self.buyRemoveAdFlag);
    visit(Keys::checkInLastGetDate, self.checkInLastGetDate, Seconds{});
    visit(Keys::checkInGetDay, self.checkInGetDay);
    visit(Keys::checkInShowDay, self.checkInShowDay);
    visit(Keys::serverTimeData, self.serverTimeData, JsonRecord::Part{});
    // The member pointer names the field that holds a record's own id, the same one that
    // GetOrLoadStageData passes as keyField.
    visit(Keys::stage_datas, self.stageDatas, JsonRecord::Records<&StageData::modelID>{});
    visit(Keys::openModules, self.openModules, WhenSet{});
    visit(Keys::finishGuides, self.finishGuides, WhenSet{});
    visit(Keys::openSets, self.openSets, WhenSet{});
    visit(Keys::setDatas, self.setDatas, JsonRecord::Records<&SetData::setID>{});
    // Here the two theme maps have separate names, unlike in the store, where their records share
    // one key prefix.
    visit(Keys::themeDatas, self.themeDatas, JsonRecord::Records<&ThemeStateData::themeID>{});
    visit(Keys::activtyThemeDatas, self.activtyThemeDatas, JsonRecord::Records<&ThemeStateData::themeID>{});
    // Write-only because the mark is a constant: there is no field in the model that could take it
    // back.
    visit(Keys::initUserData, kInitUserDataMark, JsonRecord::WriteOnly{});
}

engine::Json PlayerData::ToJson() const { return JsonRecord::ToJson(*this); }

// Changes the model in memory only; a later SaveAll is needed to bring it into the store. Read
// problems go to RecordReadLog::Report.
bool PlayerData::FromJson(const engine::Json& json) { return JsonRecord::ReadInto(json, *this, RecordReadLog::Report); }

} // namespace Game
