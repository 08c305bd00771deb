/*
 * Reads the shipped tables once and checks that their contents fit together. The suite setup loads
 * them and keeps the result and the log messages, and the tests then follow ids from one table to
 * another and expect the target row to exist. The tests share these tables and only look things up
 * in them, so they do not depend on one another. Many expected numbers and texts are those of the
 * shipped data and must change with it.
 */
#include "../LoaderModules.h"
#include "engine/core/Debug.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>

using engine::Debug;
using engine::LogType;
using Game::ItemType;
using Game::RewardItem;
using Game::TableMgr;

namespace {

// The shipped tables, read once for the whole suite.
class ShippedTables : public ::testing::Test {
protected:
    // The loader modules are made before the tables are loaded. The messages are copied out
    // because the capture ends with this function, while the first test reports them later.
    static void SetUpTestSuite() {
        Debug::LogCapture log;
        loaders = new Game::Testing::LoaderModules();
        tables = new TableMgr();
        loaded = tables->LoadTables(tables->GetTableList());
        loadMessages = log.entries();
    }
    static void TearDownTestSuite() {
        // The teardown runs in the reverse order of the setup, so the tables are gone before the
        // loader modules.
        delete tables;
        delete loaders;
    }

    // The members are static because the suite setup runs without a fixture object, and each test
    // gets a new one.
    static inline std::vector<engine::LogEntry> loadMessages;
    static inline TableMgr* tables = nullptr;
    static inline Game::Testing::LoaderModules* loaders = nullptr;
    static inline bool loaded = false;
};

std::vector<RewardItem> pairs(const std::vector<int>& flat) {
    std::vector<RewardItem> rewards;
    // Type and count alternate, so 1, 100, 3, 5 becomes two rewards. Testing i + 1 against the
    // size leaves out an unpaired last number and also works for an empty list, where size minus
    // one would wrap around.
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2)
        rewards.emplace_back(static_cast<ItemType>(flat[i]), flat[i + 1]);
    return rewards;
}

TEST_F(ShippedTables, EveryTableReadsWithoutAMessage) {
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(tables->failedTables.empty());
    // Each captured message becomes a failure of its own, so one run shows all the problems in the
    // data.
    for (const auto& entry : loadMessages) ADD_FAILURE() << entry.message;
    // Adding or removing a table in the list means changing this count and the two like it below.
    EXPECT_EQ(tables->loadedTables.size(), 51u);
    auto list = tables->GetTableList();
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(list.front().path, "Table/CardBox");
    EXPECT_EQ(list.back().path, "Table/DailyFreeSet");
    std::set<std::string> paths;
    for (const auto& entry : list) {
        // The set drops repeated paths, so its final size shows whether a table is listed twice.
        paths.insert(entry.path);
        EXPECT_FALSE(entry.replaceNewline);
        // The entry points to the loader of a table in this manager, and a column count above zero
        // shows that its heading was read.
        EXPECT_GT(entry.loader->ColumnCount(), 0) << entry.path;
    }
    EXPECT_EQ(paths.size(), 51u);
}

TEST_F(ShippedTables, TablesWithoutFileFindNothing) {
    Debug::LogCapture misses;
    // A lookup in a table that has no file answers null and logs one ordinary message, so three
    // lookups give a count of 3, with no errors expected.
    EXPECT_EQ(tables->soundTable.GetItemByID(1), nullptr);
    EXPECT_EQ(tables->guideTable.GetItemByID(1), nullptr);
    EXPECT_EQ(tables->currencyTable.GetItemByID(1), nullptr);
    EXPECT_EQ(misses.Count(LogType::Log), 3);
}

TEST_F(ShippedTables, AllConstantValuesArePresent) {
    EXPECT_EQ(tables->valueTable.ItemCount(), 30);
    EXPECT_EQ(tables->valueTable.player_lvup_default, 41);
    // The default level must itself have a row, and the loop below leaves no gap between levels 1
    // and 41.
    EXPECT_NE(tables->playerTable.GetItemByID(tables->valueTable.player_lvup_default), nullptr);
    for (int lv = 1; lv <= 41; ++lv) EXPECT_NE(tables->playerTable.GetItemByID(lv), nullptr) << lv;
}

TEST_F(ShippedTables, CollectionCrossReferences) {
    int chapterThemes = 0;
    for (auto* theme : tables->themeTable.Items()) {
        EXPECT_NE(tables->languageThemeTable.GetItemByID(theme->tid_name), nullptr) << theme->id;
        if (theme->chapter > 0) ++chapterThemes;
    }
    // The four chapter themes are the two themes of each of the chapters 1 and 2, which the next
    // line checks.
    EXPECT_EQ(chapterThemes, 4);
    for (int chapter : {1, 2}) ASSERT_EQ(tables->themeTable.GetThemesOfChapter(chapter)->size(), 2u);
    EXPECT_GE(tables->setTable.ItemCount(), 8);
    for (auto* set : tables->setTable.Items()) {
        // A set and its model share one id, so the same number finds a row in both tables.
        EXPECT_EQ(set->model, set->id);
        auto* model = tables->modelTable.GetItemByID(set->model);
        // This stops the test on a missing model, since the lines below read its fields.
        ASSERT_NE(model, nullptr) << set->id;
        EXPECT_FALSE(model->model.empty());
        EXPECT_NE(tables->themeTable.GetItemByID(model->theme), nullptr);
        EXPECT_NE(tables->languageNameTable.GetItemByID(model->tid_name), nullptr);
        EXPECT_NE(tables->languageDescTable.GetItemByID(model->tid_desc), nullptr);
        EXPECT_GE(model->stage(), 2);
        EXPECT_LE(model->stage(), 4);
        auto* config = tables->modelStageBricksCfgTable.GetItemByID(model->id);
        std::string bricks = config->bricks;
        // Walks the ids between the commas. When no comma is left the end of the text is used, so
        // for 12,7 the parts are 12 and 7, and start then becomes 5, past the length of 4. The
        // comparison allows equality so that an empty list or a trailing comma still leads to a
        // lookup of an empty id instead of being passed over.
        for (std::size_t start = 0; start <= bricks.size();) {
            std::size_t comma = std::min(bricks.find(',', start), bricks.size());
            EXPECT_NE(tables->bricksTable.GetItemByID(bricks.substr(start, comma - start)), nullptr) << bricks;
            start = comma + 1;
        }
    }
    for (auto* unlock : tables->themeUnlockTable.Items())
        EXPECT_NE(tables->themeTable.GetItemByID(unlock->theme), nullptr);
    for (auto* set : tables->dailySetTable.Items()) EXPECT_NE(tables->modelTable.GetItemByID(set->model), nullptr);
    for (auto* set : tables->storySetTable.Items()) EXPECT_NE(tables->modelTable.GetItemByID(set->model), nullptr);
    for (auto* info : tables->battlePassInfoTable.Items()) {
        EXPECT_NE(tables->themeTable.GetItemByID(info->themeId), nullptr);
        EXPECT_NE(tables->purchaseItemTable.GetItemByID(info->productId), nullptr);
        // The levels of a battle pass are grouped under the id of its info row, so a pass without
        // levels is found here.
        EXPECT_NE(tables->battlePassLevelTable.GetGroup(info->id), nullptr);
    }
    for (auto* spin : tables->spinInfoTable.Items()) {
        EXPECT_NE(tables->themeTable.GetItemByID(spin->themeId), nullptr);
        // One spin can draw from several reward groups, and each of them needs rows.
        for (int group : spin->groupList) EXPECT_NE(tables->spinRewardTable.GetGroup(group), nullptr);
    }
}

TEST_F(ShippedTables, RewardsPointAtExistingRows) {
    // Rewards from all these tables are gathered in one list first, so the rules at the end are
    // written once. Cells that were read as flat numbers go through pairs, and the others are
    // already lists of rewards.
    std::vector<RewardItem> rewards;
    auto add = [&](const std::vector<RewardItem>& list) { rewards.insert(rewards.end(), list.begin(), list.end()); };
    for (auto* row : tables->themeTable.Items()) add(row->rewardList);
    for (auto* row : tables->playerTable.Items()) add(pairs(row->rewardArr));
    for (auto* row : tables->taskRandomTable.Items()) add(pairs(row->rewardArr));
    for (auto* row : tables->sevenDayRewardTable.Items()) add(row->rewardList);
    for (auto* row : tables->battlePassLevelTable.Items()) {
        add(pairs(row->rewardLowArr));
        add(pairs(row->rewardHighArr));
    }
    for (auto* row : tables->spinRewardTable.Items()) add(pairs(row->rewardFixArr));
    for (auto* row : tables->modelTripTable.Items()) add(row->rewardList);
    for (auto* row : tables->dailyActivityTable.Items()) add(row->rewardList);
    for (auto* row : tables->dailyAdSetTable.Items()) add(row->rewardList);
    for (auto* row : tables->giftPackTable.Items()) {
        add(row->rewardList);
        add(row->rewardSetList);
        if (row->productId != -1) { // -1: free
            EXPECT_NE(tables->purchaseItemTable.GetItemByID(row->productId), nullptr);
        }
    }
    for (auto* row : tables->diamondStoreTable.Items()) {
        add(row->rewardList);
        // Only rows with a purchase id other than 0 are checked against the purchase table.
        if (row->purchaseItemId != 0) {
            EXPECT_NE(tables->purchaseItemTable.GetItemByID(row->purchaseItemId), nullptr);
        }
    }
    // The task reward tables keep type and value in two separate columns, so the reward is put
    // together here.
    for (auto* row : tables->dayTaskRewardTable.Items())
        rewards.emplace_back(static_cast<ItemType>(row->rewardType), row->rewardValue);
    for (auto* row : tables->weekTaskRewardTable.Items())
        rewards.emplace_back(static_cast<ItemType>(row->rewardType), row->rewardValue);
    // With no rewards the loop below would pass without having checked anything.
    ASSERT_FALSE(rewards.empty());
    for (const RewardItem& reward : rewards) {
        auto type = static_cast<int>(reward.itemType);
        EXPECT_GT(type, 0);
        EXPECT_LE(type, 35);
        // For these two types the count is a row id and not an amount: a reward of type SET with
        // count 101 must find set 101.
        if (reward.itemType == ItemType::SET) {
            EXPECT_NE(tables->setTable.GetItemByID(reward.count), nullptr);
        }
        if (reward.itemType == ItemType::TREASURE_BOX) {
            EXPECT_NE(tables->treasureBoxTable.GetItemByID(reward.count), nullptr);
        }
    }
}

TEST_F(ShippedTables, TasksActivitiesAndAvatars) {
    for (auto* row : tables->taskRandomTable.Items()) EXPECT_NE(tables->taskDescTable.GetItemByID(row->type), nullptr);
    for (auto* row : tables->taskDescTable.Items())
        EXPECT_NE(tables->languageTable.GetItemByID(row->tid_desc), nullptr);
    for (auto* row : tables->dialogueTable.Items())
        EXPECT_NE(tables->languageTable.GetItemByID(row->tid_text), nullptr);
    // The type of an activity decides in which table its activityID is looked up. An unknown type
    // fails the test, so a new one needs its own case here.
    for (auto* row : tables->activityTimeTable.Items()) {
        switch (row->type) {
        case 1:
            EXPECT_NE(tables->battlePassInfoTable.GetItemByID(row->activityID), nullptr);
            break;
        case 2:
            EXPECT_NE(tables->spinInfoTable.GetItemByID(row->activityID), nullptr);
            break;
        case 3:
            EXPECT_NE(tables->modelTripTable.GetItemByID(row->activityID), nullptr);
            break;
        case 4:
            EXPECT_NE(tables->dailyActivityTable.GetItemByID(row->activityID), nullptr);
            break;
        default:
            ADD_FAILURE() << "activity type " << row->type;
        }
    }
    // The order matters: each position must match the item kind at the same position in itemKinds
    // below.
    Game::Table<Game::PlayerImage_TableItem>* avatars[] = {&tables->playerIconTable,       &tables->playerBannerTable,
                                                           &tables->playerBackgroundTable, &tables->inGameDrawingTable,
                                                           &tables->inGameEffectTable,     &tables->inGameDesktopTable,
                                                           &tables->inGameTrayTable};
    // Each of the seven tables must have a row with the id 9999.
    for (auto* table : avatars) EXPECT_NE(table->GetItemByID(9999), nullptr) << table->FileName();
    // Shop 1 (profile) sells icons, banners and backgrounds; shop 2 (in game) the four build-scene skins.
    const int itemKinds[] = {10, 11, 12, 26, 27, 28, 29};
    for (auto* offer : tables->avatarShopTable.Items()) {
        ASSERT_TRUE(offer->type == 1 || offer->type == 2) << offer->id;
        const RewardItem reward = offer->ShopRewardData();
        const auto kind = std::find(std::begin(itemKinds), std::end(itemKinds), static_cast<int>(reward.itemType));
        // The position found is used as an index into avatars, so an unknown kind has to stop the
        // test before that.
        ASSERT_NE(kind, std::end(itemKinds)) << offer->id;
        const auto part = kind - std::begin(itemKinds);
        // Positions 0 to 2 belong to shop 1 and the rest to shop 2. An offer of kind 26 is at
        // position 3, so it must be in shop 2 and its count must be a row id in
        // inGameDrawingTable.
        EXPECT_EQ(offer->type, part < 3 ? 1 : 2) << offer->id;
        EXPECT_NE(avatars[part]->GetItemByID(reward.count), nullptr) << offer->id;
    }
    EXPECT_GE(tables->exchangeEnergyTable.ItemCount(), 1);
    EXPECT_GE(tables->cardBoxTable.ItemCount(), 1);
    EXPECT_NE(tables->sevenDayRewardTable.GetItemByID(1), nullptr);
}

TEST_F(ShippedTables, LanguageRowsFillEveryColumn) {
    Game::Table<Game::LanguageUnit_TableItem>* languages[] = {&tables->languageTable, &tables->languageNameTable,
                                                              &tables->languageDescTable, &tables->languageThemeTable};
    // Each of the seven language columns is checked in all four tables, and a failure names the
    // key of the row with the empty cell.
    for (auto* table : languages)
        for (auto* row : table->Items())
            for (const std::string* text : {&row->CN, &row->ID, &row->EN, &row->JP, &row->TW, &row->KR, &row->DE})
                EXPECT_FALSE(text->empty()) << row->TID;
    // These keys must keep their rows in the main language table, even if their texts change.
    for (const char* key :
         {"net_failed", "net_update", "loading_text", "time_unit_day", "time_unit_hour", "time_unit_min",
          "Reward_tips_text", "Rate_reply", "BrickLibrary_pop_noSet", "ActivityAD_model_tips",
          "AD_loading_failed_toast", "Activity_Spin_dealline2", "Activity_Spin_dealline3", "Collection_page_unlockNum",
          "SetPage_wrong_name", "PurchasePage_chest_URset", "package_failed_Storage", "loadingPage_update_2",
          "DailyTask_specialtask_tips1"})
        EXPECT_NE(tables->languageTable.GetItemByID(key), nullptr) << key;
}

TEST_F(ShippedTables, LocalisedLookups) {
    // The language is shared by the whole process, so it is set here instead of relying on what
    // ran before.
    Game::LocalizationMgr::SetLanguage("EN");
    EXPECT_EQ(Game::LocalizationMgr::GetText("loading_text"), "Loading...");
    EXPECT_EQ(Game::LocalizationMgr::GetNameText("model_name_1001"), "Corner Cafe");
    EXPECT_EQ(Game::LocalizationMgr::GetThemeText("theme_name_1"), "Brick Town");
    EXPECT_EQ(Game::LocalizationMgr::GetDescText("model_desc_1001"), "Build the Corner Cafe piece by piece.");
    // The number takes the place of the placeholder in the shipped text.
    EXPECT_EQ(Game::LocalizationMgr::GetTextFormat("Reward_tips_text", 3), "You got 3 rewards!");
    Game::LocalizationMgr::SetLanguage("CN");
    EXPECT_EQ(Game::LocalizationMgr::GetText("time_unit_day"), "天");
    // A failed EXPECT does not end the test, so the language is put back to EN for later tests in
    // that case too.
    Game::LocalizationMgr::SetLanguage("EN");
}

} // namespace
