#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/Guid.h"
#include "game/core/records/JsonRecord.h"
#include "game/core/records/ModelDataBase.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/SyncDataKind.h"
#include "game/net/ServerTimeData.h"
#include "game/net/StoreCategory.h"
#include "game/save/ActivitySaveData.h"
#include "game/save/CardBoxData.h"
#include "game/save/CardBoxRewardData.h"
#include "game/save/PlayerInfoData.h"
#include "game/save/SetData.h"
#include "game/save/StageData.h"
#include "game/save/StageRecordData.h"
#include "game/save/TaskData.h"
#include "game/save/ThemeStateData.h"
#include "game/save/WeekTaskData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

// The whole saved state of one player. Each value is stored under its own key and category
// in the user data store: simple values at once by their setters, record parts by the part
// savers. The single-JSON form serves the local save file.
class PlayerData : public ModelDataBase {
public:
    PlayerData();

    // The store key of a record: key text, underscore, decimal id.
    static std::string RecordKey(const char* key, std::int32_t id);
    // The store key of a currency amount; none for SET, Undefine and other values.
    static const char* CurrencyKey(CurrencyType kind);

    // Setters that store their value at once.
    void SetCurrency(CurrencyType kind, std::int32_t value);
    void SetCurrencyRegTime(CurrencyType kind, const engine::DateTime& time);
    void SetCurSetID(std::int32_t id);
    void SetThemeChapter(std::int32_t chapter);
    void SetThemeFinishSetCount(std::int32_t count);
    void SetThemeUnlockSetCount(std::int32_t count);
    void SetCreateTime(const engine::DateTime& time);
    void SetLoginTime(const engine::DateTime& time);
    void SetUnlimitPowerEndTime(const engine::DateTime& time);
    void SetNewPlayerUnlimitPowerFlag(std::int32_t flag);
    void SetDayAdChestBoxCount(std::int32_t count);
    void SetBuyRemoveAdFlag(std::int32_t flag);
    void SetCheckInLastGetDate(const engine::DateTime& date);
    void SetCheckInGetDay(std::int32_t day);
    void SetCheckInShowDay(std::int32_t day);

    // Single-record savers; nothing for an id that is not held.
    void SaveStageData(std::int32_t modelId);
    void SaveSetData(std::int32_t setId);
    void SaveThemeData(std::int32_t themeId);

    // The cached record, else the stored one, else none.
    StageData* GetOrLoadStageData(std::int32_t modelId);
    SetData* GetOrLoadSetData(std::int32_t setId);
    ThemeStateData* GetOrLoadThemeData(std::int32_t themeId);
    // The dictionary of a theme by its row's chapter; none without a Theme row.
    RecordMap<ThemeStateData>* ThemeDictionary(std::int32_t themeId);

    void SavePart(SyncDataKind kind);
    void SaveAll();
    // A record or list that fails to read is logged and skipped; the others still load.
    void LoadAll();
    void ResaveStatCounters();

    // The interrupted-stage record, kept in the device preferences only.
    void SaveStageRecord(std::int32_t modelId, std::int32_t maxWaves, std::int32_t finishWaves);
    std::unique_ptr<StageRecordData> LoadStageRecord(std::int32_t modelId);
    void ClearStageRecord();

    // The single-JSON form; its member list is kept beside the readers of the stored keys.
    static constexpr bool kJsonRecord = true;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit);
    engine::Json ToJson() const override;
    // A member that fails to read is logged and left as it was; the others still load.
    bool FromJson(const engine::Json& json) override;

    std::int32_t GetCurrency(CurrencyType kind) const;

    engine::Guid guid;
    engine::DateTime createTime = engine::DateTime::MinValue;
    engine::DateTime loginTime = engine::DateTime::MinValue;
    std::unique_ptr<ServerTimeData> serverTimeData;
    std::int32_t playerID = 0;
    std::int32_t curSetID = 0;
    std::map<CurrencyType, std::int32_t> currencys;
    std::map<CurrencyType, engine::DateTime> currencyRegtimes;
    PlayerInfoData playerInfo;
    RecordMap<StageData> stageDatas;
    std::vector<std::int32_t> finishGuides;
    std::vector<std::int32_t> openModules;
    std::vector<std::int32_t> openSets;
    RecordMap<SetData> setDatas;
    RecordMap<CardBoxData> cardBoxDataDic;
    RecordMap<CardBoxRewardData> cardBoxRewardDataDic;
    std::int32_t themeChapter = 0;
    std::int32_t themeFinishSetCount = 0;
    std::int32_t themeUnlockSetCount = 0;
    RecordMap<ThemeStateData> themeDatas;
    RecordMap<ThemeStateData> activtyThemeDatas;
    TaskData taskData;
    WeekTaskData weekTaskData;
    ActivitySaveData activityData;
    std::int32_t getNewPlayerUnLimitPowerFlag = 0;
    engine::DateTime unLimitPowerEndTime = engine::DateTime::MinValue;
    std::int32_t perDayAdChestBoxCount = 0;
    std::int32_t buyRemoveAdFlag = 0;
    engine::DateTime checkInLastGetDate = engine::DateTime::MinValue;
    std::int32_t checkInGetDay = 0;
    std::int32_t checkInShowDay = 0;

private:
    void SaveRecord(const char* key, std::int32_t id, const ModelDataBase& record, StoreCategory category);
    void SaveList(const char* key, const std::vector<std::int32_t>& list, StoreCategory category);
    void SaveThemes();
    void SaveActivityPart(SyncDataKind kind);
    void LoadDates();
    void LoadCurrencies();
    void LoadIntegers();
    void LoadRecords();
    void LoadThemes();
    template <class Record>
    Record* LoadRecord(RecordMap<Record>& records, const char* key, std::int32_t id, StoreCategory category,
                       std::int32_t Record::*keyField, const char* errorPrefix);
};

} // namespace Game
