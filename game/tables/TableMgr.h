/*
 * Gathers the configuration tables as plain members of one singleton, so code that reaches the
 * manager reads rows straight from a table. Loading passes through TableEntry values: GetTableList
 * pairs paths with table objects, and LoadTables works through such a list and notes the failures
 * in failedTables. Lookups have to wait for that step, since it is what brings the rows in. Some
 * members use a class derived from a table template, which adds grouping or typed values on top of
 * the rows. Through the TableRows base, callers can read texts and sound clips without naming a
 * concrete table.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/core/TableRows.h"
#include "game/tables/ActivityTime_TableItem.h"
#include "game/tables/AdRevenue_TableItem.h"
#include "game/tables/AvatarShop_TableItem.h"
#include "game/tables/BattlePassInfo_TableItem.h"
#include "game/tables/BattlePassLevelTable.h"
#include "game/tables/Bricks_TableItem.h"
#include "game/tables/CardBox_TableItem.h"
#include "game/tables/Currency_TableItem.h"
#include "game/tables/DailyActivity_TableItem.h"
#include "game/tables/DailyAdSet_TableItem.h"
#include "game/tables/DailySet_TableItem.h"
#include "game/tables/DayTaskReward_TableItem.h"
#include "game/tables/DialogueTable.h"
#include "game/tables/DiamondStore_TableItem.h"
#include "game/tables/ExchangeEnergy_TableItem.h"
#include "game/tables/GiftPack_TableItem.h"
#include "game/tables/Guide_TableItem.h"
#include "game/tables/InterstitialAD_TableItem.h"
#include "game/tables/LanguageUnit_TableItem.h"
#include "game/tables/Materials_TableItem.h"
#include "game/tables/MccType_TableItem.h"
#include "game/tables/ModelStageBricksCfg_TableItem.h"
#include "game/tables/ModelTrip_TableItem.h"
#include "game/tables/Model_TableItem.h"
#include "game/tables/PlayerImage_TableItem.h"
#include "game/tables/Player_TableItem.h"
#include "game/tables/PurchaseItem_TableItem.h"
#include "game/tables/RewardAD_TableItem.h"
#include "game/tables/SaluteInfo_TableItem.h"
#include "game/tables/Set_TableItem.h"
#include "game/tables/SevenDayReward_TableItem.h"
#include "game/tables/Sound_TableItem.h"
#include "game/tables/SpinInfo_TableItem.h"
#include "game/tables/SpinRewardTable.h"
#include "game/tables/StorySet_TableItem.h"
#include "game/tables/Table.h"
#include "game/tables/TaskDesc_TableItem.h"
#include "game/tables/TaskRandomTable.h"
#include "game/tables/TaskSet_TableItem.h"
#include "game/tables/ThemeTable.h"
#include "game/tables/ThemeUnlcok_TableItem.h"
#include "game/tables/Threshold_TableItem.h"
#include "game/tables/TreasureBox_TableItem.h"
#include "game/tables/Value_Table.h"
#include "game/tables/WeekTaskReward_TableItem.h"
#include "game/tables/WeekTask_TableItem.h"

#include <set>
#include <string>
#include <vector>

namespace Game {

// One table to read: its path, its table object and the replace flag of the read.
struct TableEntry {
    std::string path;
    // A plain pointer that does not own the table. Null until set, so an entry needs a real table
    // object before it is read.
    TableLoader* loader = nullptr;
    bool replaceNewline = false;
};

// A table that start-up cannot use: its text asset is missing or its read failed.
struct TableFault {
    std::string path;
    // Tells the two faults apart: true when there was no text asset, false when the asset was
    // there but its read failed.
    bool missing = false;
};

// Owns one object per configuration table and reads them all at start.
class TableMgr : public Singleton<TableMgr>, public TableRows {
public:
    TableMgr() = default;

    // Returns the path unchanged here. It is virtual, so a derived manager can send a table to
    // another path without changing the list.
    virtual std::string ResolvePath(const std::string& path) { return path; }

    // The 51 table files, in reading order.
    std::vector<TableEntry> GetTableList();
    // Reads every entry; true only when every read succeeded. Records each entry whose
    // asset is missing or whose read failed in `failedTables`.
    bool LoadTables(const std::vector<TableEntry>& entries);
    void InitTables(int kind);

    // The ground floor's reads of the language and sound tables.
    TextCell Text(TextTable table, const std::string& key, const std::string& column) override;
    const std::string* SoundClip(int soundId) override;

    // Besides its rows, this table holds int members that its FillData parses from them, so those
    // members are current only after a fill.
    Value_Table valueTable;
    Table<CardBox_TableItem> cardBoxTable;
    Table<Player_TableItem> playerTable;
    Table<Currency_TableItem> currencyTable;
    // This and the next three tables share one row type, so the compiler cannot catch a mix-up
    // between them. LanguageTableOf turns a TextTable value into one of the language tables.
    Table<LanguageUnit_TableItem> languageTable;
    Table<LanguageUnit_TableItem> languageNameTable;
    Table<LanguageUnit_TableItem> languageDescTable;
    Table<LanguageUnit_TableItem> languageThemeTable;
    Table<Model_TableItem> modelTable;
    Table<Guide_TableItem> guideTable;
    Table<Sound_TableItem> soundTable;
    // Grouped by the row's `group` field, so PickRandom can draw among the rows of one group.
    TaskRandomTable taskRandomTable;
    Table<TaskDesc_TableItem> taskDescTable;
    Table<TaskSet_TableItem> taskSetTable;
    Table<WeekTask_TableItem> weekTaskTable;
    Table<WeekTaskReward_TableItem> weekTaskRewardTable;
    Table<DayTaskReward_TableItem> dayTaskRewardTable;
    // Rows here change after loading: each GetBoxRandomReward call on a row refills that row's
    // rewardList.
    Table<TreasureBox_TableItem> treasureBoxTable;
    DialogueTable dialogueTable;
    Table<Bricks_TableItem> bricksTable;
    Table<Materials_TableItem> materialsTable;
    Table<Set_TableItem> setTable;
    // Grouped by the row's `chapter` field, which GetThemesOfChapter uses for its lookup.
    ThemeTable themeTable;
    Table<ThemeUnlcok_TableItem> themeUnlockTable;
    Table<DailySet_TableItem> dailySetTable;
    Table<StorySet_TableItem> storySetTable;
    Table<ModelStageBricksCfg_TableItem> modelStageBricksCfgTable;
    Table<GiftPack_TableItem> giftPackTable;
    Table<SaluteInfo_TableItem> saluteInfoTable;
    // Seven tables from here to inGameTrayTable share the PlayerImage_TableItem row type. A row
    // does not show by its type which table it came from, so callers must keep track of that.
    Table<PlayerImage_TableItem> playerIconTable;
    Table<PlayerImage_TableItem> playerBannerTable;
    Table<PlayerImage_TableItem> playerBackgroundTable;
    Table<PlayerImage_TableItem> inGameDrawingTable;
    Table<PlayerImage_TableItem> inGameEffectTable;
    Table<PlayerImage_TableItem> inGameDesktopTable;
    Table<PlayerImage_TableItem> inGameTrayTable;
    Table<PurchaseItem_TableItem> purchaseItemTable;
    Table<DiamondStore_TableItem> diamondStoreTable;
    Table<BattlePassInfo_TableItem> battlePassInfoTable;
    BattlePassLevelTable battlePassLevelTable;
    Table<SpinInfo_TableItem> spinInfoTable;
    SpinRewardTable spinRewardTable;
    Table<ModelTrip_TableItem> modelTripTable;
    Table<DailyActivity_TableItem> dailyActivityTable;
    Table<ActivityTime_TableItem> activityTimeTable;
    Table<MccType_TableItem> mccTypeTable;
    Table<AdRevenue_TableItem> adRevenueTable;
    Table<Threshold_TableItem> thresholdTable;
    Table<InterstitialAD_TableItem> interstitialADTable;
    Table<SevenDayReward_TableItem> sevenDayRewardTable;
    Table<AvatarShop_TableItem> avatarShopTable;
    Table<ExchangeEnergy_TableItem> exchangeEnergyTable;
    Table<RewardAD_TableItem> rewardADTable;
    Table<DailyAdSet_TableItem> dailyAdSetTable;
    // Non-owning pointers, and a set, so a table inserted twice still counts once. The pointers
    // stay valid as long as the objects they point to, which for the members above means the
    // manager's lifetime.
    std::set<TableLoader*> loadedTables;
    // The tables of the last LoadTables that the game cannot start with.
    std::vector<TableFault> failedTables;
    // Ends with a slash so that a table name can be appended directly: "Table/" and "Model" give
    // "Table/Model".
    std::string basePath = "Table/";

private:
    // Returns a reference, so picking the table for a lookup copies no rows.
    Table<LanguageUnit_TableItem>& LanguageTableOf(TextTable table);
};

} // namespace Game
