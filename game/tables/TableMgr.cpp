/*
 * Binds the game's table objects to their text files, loads them in bulk and answers lookups of
 * texts and sound clips. GetTableList pairs paths with loaders, LoadTables reads such a list and
 * remembers which loaders it handled, and InitTables then initialises those and forgets them.
 * Loading therefore has to come before InitTables.
 */
#include "game/tables/TableMgr.h"

namespace Game {

Table<LanguageUnit_TableItem>& TableMgr::LanguageTableOf(TextTable table) {
    switch (table) {
    case TextTable::Text:
        return languageTable;
    case TextTable::Name:
        return languageNameTable;
    case TextTable::Desc:
        return languageDescTable;
    case TextTable::Theme:
        return languageThemeTable;
    }
    // Reached only by a value outside the listed cases, which falls back to the main language
    // table.
    return languageTable;
}

// Tells three outcomes apart: a string is moved out of the local value, an empty value is reported
// as Missing, and any other type, such as a number column, as NotText.
TextCell TableMgr::Text(TextTable table, const std::string& key, const std::string& column) {
    TableValue value = LanguageTableOf(table).GetItemValueByName(key, column);
    if (std::string* text = std::get_if<std::string>(&value)) return {TextCell::Kind::Text, std::move(*text)};
    return {std::holds_alternative<std::monostate>(value) ? TextCell::Kind::Missing : TextCell::Kind::NotText, {}};
}

// The pointer leads into the table's own row, so it must not outlive that row. Null means there is
// no row for the id.
const std::string* TableMgr::SoundClip(int soundId) {
    const Sound_TableItem* row = soundTable.GetItemByID(soundId);
    return row ? &row->res : nullptr;
}

// Entries keep the order written here and point at members of this object, so they must not
// outlive it.
std::vector<TableEntry> TableMgr::GetTableList() {
    // The names become part of the path exactly as spelled, so correcting a spelling changes which
    // file is asked for.
    const std::pair<const char*, TableLoader*> files[] = {
        {"CardBox", &cardBoxTable},
        {"Player", &playerTable},
        {"ConstValues", &valueTable},
        {"Dialogue", &dialogueTable},
        {"Bricks", &bricksTable},
        {"Materials", &materialsTable},
        {"Model", &modelTable},
        {"TaskRandom", &taskRandomTable},
        {"TaskDesc", &taskDescTable},
        {"TaskSet", &taskSetTable},
        {"TreasureBox", &treasureBoxTable},
        {"WeekTask", &weekTaskTable},
        {"WeekTaskReward", &weekTaskRewardTable},
        {"DayTaskReward", &dayTaskRewardTable},
        {"Set", &setTable},
        {"Theme", &themeTable},
        {"ThemeUnlcok", &themeUnlockTable},
        {"DailySet", &dailySetTable},
        {"StorySet", &storySetTable},
        {"ModelStageBricksCfg", &modelStageBricksCfgTable},
        {"GiftPack", &giftPackTable},
        {"SaluteInfo", &saluteInfoTable},
        {"PlayerIcon", &playerIconTable},
        {"PlayerBanner", &playerBannerTable},
        {"PlayerBackground", &playerBackgroundTable},
        {"InGameDrawing", &inGameDrawingTable},
        {"InGameEffect", &inGameEffectTable},
        {"InGameDesktop", &inGameDesktopTable},
        {"InGameTray", &inGameTrayTable},
        {"BattlePassInfo", &battlePassInfoTable},
        {"BattlePassLevel", &battlePassLevelTable},
        {"SpinInfo", &spinInfoTable},
        {"SpinReward", &spinRewardTable},
        {"ModelTrip", &modelTripTable},
        {"DailyActivity", &dailyActivityTable},
        {"ActivityTime", &activityTimeTable},
        {"PurchaseItem", &purchaseItemTable},
        {"DiamodStore", &diamondStoreTable},
        {"Language", &languageTable},
        {"LanguageName", &languageNameTable},
        {"LanguageDesc", &languageDescTable},
        {"LanguageTheme", &languageThemeTable},
        {"MccType", &mccTypeTable},
        {"AdRevenue", &adRevenueTable},
        {"Threshold", &thresholdTable},
        {"InterstitialAD", &interstitialADTable},
        {"SevenDayReward", &sevenDayRewardTable},
        {"AvatarShop", &avatarShopTable},
        {"ExchangeEnergy", &exchangeEnergyTable},
        {"RewardAD", &rewardADTable},
        {"DailyFreeSet", &dailyAdSetTable},
    };
    std::vector<TableEntry> entries;
    entries.reserve(std::size(files));
    for (const auto& [file, loader] : files) entries.push_back({basePath + file, loader, false});
    return entries;
}

// Goes through the whole list even after a failure, so failedTables names every problem of this
// call. Check and the later Init also reach tables whose read failed.
bool TableMgr::LoadTables(const std::vector<TableEntry>& entries) {
    CheckInfo info;
    bool loaded = true;
    failedTables.clear();
    for (const TableEntry& entry : entries) {
        const bool read = entry.loader->Read(ResolvePath(entry.path), entry.replaceNewline);
        // An absent text can still read as an empty table, so it is listed here with its flag set
        // even though the overall result may stay true.
        if (!read || !entry.loader->AssetFound()) failedTables.push_back({entry.path, !entry.loader->AssetFound()});
        loaded = read && loaded;
        entry.loader->Check(info);
        loadedTables.insert(entry.loader);
    }
    return loaded;
}

// Covers all tables loaded since the last call, even over several LoadTables calls. Clearing the
// set means a repeated call does nothing until something is loaded again.
void TableMgr::InitTables(int kind) {
    for (TableLoader* table : loadedTables) table->Init(kind);
    loadedTables.clear();
}

} // namespace Game
