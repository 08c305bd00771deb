/*
 * Tests the building, army and purchase catalogue: the shipped data, lookups by index, experience
 * levels, and writing to and reading from XML. Adding the TBDatabase component is enough to fill
 * the catalogue, after which the static getters answer from it. The price checks also depend on
 * the static TownResources, which their test resets at its end.
 */
#include "game/townkit/TBDatabase.h"

#include "../LoaderModules.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/townkit/KitXml.h"
#include "game/townkit/TownResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace BE {
namespace {

class TBDatabaseTest : public ::testing::Test {
protected:
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    TBDatabase* database = engine::GameObject::Create("Database")->AddComponent<TBDatabase>();

    // Raw format adds no indentation or line breaks, so two nodes can be compared as plain
    // strings.
    static std::string Xml(const pugi::xml_node& node) {
        std::ostringstream out;
        node.print(out, "", pugi::format_raw);
        return out.str();
    }
};

TEST_F(TBDatabaseTest, ShippedCatalogueGivesItsTypesInFileOrder) {
    ASSERT_EQ(TBDatabase::GetBuildingTypeCount(), 9);
    EXPECT_EQ(TBDatabase::GetBuildingName(0), "TownHall");
    EXPECT_EQ(TBDatabase::GetBuildingName(8), "ArcherTower");
    const BuildingType* mine = TBDatabase::GetBuildingType(3);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->TileX, 2);
    EXPECT_EQ(mine->MaxCount, (std::vector<int>{1, 2, 3, 4, 5}));
    // Types are counted from 0 but levels from 1, so this is the fourth type at its second level.
    const BuildingDef* second = TBDatabase::GetBuildingDef(3, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->BuildElixirPrice, 300);
    EXPECT_EQ(second->eProductionType, PayType::Gold);
    // The rate is held per second: 300 / 3600 = 0.0833.
    EXPECT_FLOAT_EQ(second->ProductionRate, 0.08333334f);
    EXPECT_EQ(second->Capacity, (std::array<int, 3>{1000, 0, 0}));
    EXPECT_EQ(second->RewardExp, 7); // whole part of the square root of 60
    EXPECT_EQ(TBDatabase::GetInAppItemCount(), 5);
    EXPECT_EQ(TBDatabase::GetInAppItem(4)->Price, "$99.99");
}

TEST_F(TBDatabaseTest, LookupsOutsideTheirRangeAnswerNone) {
    EXPECT_EQ(TBDatabase::GetBuildingType(-1), nullptr);
    EXPECT_EQ(TBDatabase::GetBuildingType(9), nullptr);
    EXPECT_EQ(TBDatabase::GetBuildingName(42), "");
    // Level 0 is below the first level, and 3 is one past the last, because this type has two
    // levels.
    EXPECT_EQ(TBDatabase::GetBuildingDef(3, 0), nullptr);
    EXPECT_EQ(TBDatabase::GetBuildingDef(3, 3), nullptr);
    EXPECT_EQ(TBDatabase::GetBuildingDef(12, 1), nullptr);
    EXPECT_EQ(TBDatabase::GetArmyTypeCount(), 2);
    EXPECT_EQ(TBDatabase::GetArmyType(2), nullptr);
    EXPECT_EQ(TBDatabase::GetArmyType(-1), nullptr);
    EXPECT_EQ(TBDatabase::GetArmyDef(0, 0), nullptr);
    // Army type 0 has seven levels: 7 is answered further down and 8 is not.
    EXPECT_EQ(TBDatabase::GetArmyDef(0, 8), nullptr);
    EXPECT_EQ(TBDatabase::GetArmyDef(1, 2), nullptr);
    ASSERT_NE(TBDatabase::GetArmyDef(0, 4), nullptr);
    EXPECT_EQ(TBDatabase::GetArmyDef(0, 4)->ResearchCost, 500000);
    EXPECT_EQ(TBDatabase::GetArmyDef(0, 7)->ResearchTime, 1209600);
    EXPECT_EQ(TBDatabase::GetInAppItem(5), nullptr);
    // Nothing in this fixture fills the clip list, so even index 0 is out of range.
    EXPECT_EQ(TBDatabase::GetAudio(0), nullptr);
    // Out-of-range levels give 0 and not -1; the total for level 230 is still answered in the next
    // test.
    EXPECT_EQ(TBDatabase::GetLevelExp(231), 0);
    EXPECT_EQ(TBDatabase::GetLevelExpTotal(-1), 0);
    EXPECT_EQ(TBDatabase::GetPayTypeIcon(PayType::None), nullptr);
    EXPECT_EQ(TBDatabase::GetPayTypeIcon(PayType::Max), nullptr);
}

TEST_F(TBDatabaseTest, LevelsFollowTheExperienceBands) {
    struct Case {
        int experience;
        int level;
    } cases[] = {{0, 1}, {49, 1}, {50, 2}, {150, 3}, {1316749, 229}, {1316750, -1}, {-1, -1}};
    for (const Case& c : cases) EXPECT_EQ(TBDatabase::GetLevel(c.experience), c.level) << c.experience;
    // 9950 is 50 * 199, but level 200 gives 10450 and not 10000, so both sides of this step are
    // checked.
    EXPECT_EQ(TBDatabase::GetLevelExp(199), 9950);
    EXPECT_EQ(TBDatabase::GetLevelExp(200), 10450);
    EXPECT_EQ(TBDatabase::GetLevelExpTotal(230), 25 * 230 * 229);
}

TEST_F(TBDatabaseTest, TypeRecordsGiveRewardsAndRequiredLevels) {
    // The reward comes from the build time: the square root of 3600 is 60.
    EXPECT_EQ(BuildingDef(100, 0, 0, 0, 3600, 1).RewardExp, 60);
    const BuildingType type(11, "Hut", "", 2, 2, 1, 0, "1,2,4");
    // The argument is the number of buildings already there, and the answer is the first level
    // whose maximum is larger. With "1,2,4", none gives level 1 and two gives level 3, while four
    // can't be exceeded and gives -1.
    EXPECT_EQ(type.GetRequiredLevel(0), 1);
    EXPECT_EQ(type.GetRequiredLevel(2), 3);
    EXPECT_EQ(type.GetRequiredLevel(4), -1);
    // The type allows one level, but none has been added yet.
    EXPECT_EQ(type.GetLevelDef(1), nullptr);
    EXPECT_THROW(BuildingType(1, "Bad", "", 1, 1, 1, 0, ""), KitFileError);
}

TEST_F(TBDatabaseTest, SavedTypeWritesChildrenOnlyForCapacityAndProduction) {
    BuildingType type(4, "Mine", "Digs", 2, 3, 2, 1, "1,2");
    type.AddLevelDef(BuildingDef(400, 0, 150, 0, 10, 1));
    BuildingDef producing(440, 5, 0, 0, 60, 2);
    producing.SetCapacity(1000, 20);
    // The rate goes in per hour and is stored per second: 1800 / 3600 is written as 0.5 below.
    producing.SetProduction(PayType::Elixir, 1800.0f);
    type.AddLevelDef(producing);
    pugi::xml_document document;
    type.SaveXml(document);
    EXPECT_EQ(
        Xml(document.first_child()),
        "<BuildingType ID=\"4\" Name=\"Mine\" Info=\"Digs\" TileX=\"2\" TileZ=\"3\" LevelMax=\"2\" Category=\"1\" "
        "MaxCount=\"1,2\"><BuildingDef HitPoint=\"400\" BuildPrice=\"0,150,0\" BuildTime=\"10\" "
        "TownHallLevelRequired=\"1\"/><BuildingDef HitPoint=\"440\" BuildPrice=\"5,0,0\" BuildTime=\"60\" "
        "TownHallLevelRequired=\"2\"><Capacity Gold=\"1000\" Elixir=\"20\"/><Production Type=\"Elixir\" "
        "ProductionRate=\"0.5\"/></BuildingDef></BuildingType>");
}

TEST_F(TBDatabaseTest, SavedCatalogueReadsBackTheSame) {
    // The save goes to the parent of the data path. Pointing that path at a subfolder keeps the
    // written file inside the harness's own folder.
    const std::filesystem::path folder = std::filesystem::path(harness.dataPath()) / "content";
    engine::Application::SetDataPath(folder.string()); // the documents folder is its parent
    ASSERT_TRUE(database->Save());
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file((folder.parent_path() / "Database.dat").c_str()));
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<TBDatabase>();
    // Emptied first, so that the nine types counted at the end can only have come from the saved
    // file.
    copy->Buildings.clear();
    copy->ReadDocument(saved);
    pugi::xml_document before, after;
    database->WriteDocument(before);
    copy->WriteDocument(after);
    // Both databases are written out again and compared as text, which covers just the fields that
    // WriteDocument writes.
    EXPECT_EQ(Xml(after), Xml(before));
    EXPECT_EQ(copy->Buildings.size(), 9u);
}

TEST_F(TBDatabaseTest, FaultyTypeStopsTheReadAndKeepsTheTypesBeforeIt) {
    pugi::xml_document document;
    // Other and Skip are unknown elements that the reader must pass over. Type B is well formed
    // itself, but its level has two prices where three are needed. Type C lacks most of its
    // attributes and is not reached.
    ASSERT_TRUE(
        document.load_string("<Database><ConfigVersion value=\"3\"/><Other/><Building><Skip/>"
                             "<BuildingType ID=\"0\" Name=\"A\" Info=\"\" TileX=\"1\" TileZ=\"1\" LevelMax=\"1\" "
                             "Category=\"0\" MaxCount=\"1\"/>"
                             "<BuildingType ID=\"1\" Name=\"B\" Info=\"\" TileX=\"1\" TileZ=\"1\" LevelMax=\"1\" "
                             "Category=\"0\" MaxCount=\"1\"><BuildingDef HitPoint=\"1\" BuildPrice=\"1,2\" "
                             "BuildTime=\"0\" TownHallLevelRequired=\"0\"/></BuildingType>"
                             "<BuildingType ID=\"2\" Name=\"C\"/></Building></Database>"));
    database->Buildings.clear();
    EXPECT_THROW(database->ReadDocument(document), KitFileError);
    // B is dropped whole, not kept without its faulty level. A and the version number were read
    // before the fault and stay.
    ASSERT_EQ(database->Buildings.size(), 1u);
    EXPECT_EQ(database->Buildings[0].Name, "A");
    EXPECT_EQ(database->ConfigVersion, 3);
}

TEST_F(TBDatabaseTest, PricesShowInWhiteWhenAffordableAndRedWhenNot) {
    auto* text = engine::GameObject::Create("Price")->AddComponent<engine::ui::Text>();
    const BuildingDef gold(1, 1500, 0, 0, 0, 1);
    // One gold short of the price. Exactly 1500 is enough further down, so the comparison includes
    // equality.
    TownResources::Gold.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e9, 1499);
    EXPECT_FALSE(gold.ShowPriceAffordable(text));
    EXPECT_EQ(text->text(), "1,500");
    EXPECT_EQ(text->color, engine::Color(1, 0, 0, 1));
    TownResources::Gold.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e9, 1500);
    EXPECT_TRUE(gold.ShowPriceAffordable(text));
    EXPECT_EQ(text->color, engine::Color(1, 1, 1, 1));
    TownResources::Gem.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e9, 10);
    // The price is in gems this time, and 10 of them do not cover 250. The text is written even
    // when the answer is no.
    EXPECT_FALSE(BuildingDef(1, 0, 0, 250, 0, 1).ShowPriceAffordable(text));
    EXPECT_EQ(text->text(), "250");
    EXPECT_FALSE(BuildingDef(1, 0, 0, 0, 0, 1).ShowPriceAffordable(text));
    EXPECT_EQ(text->text(), "250"); // no price: the text stays
    TownResources::Elixir.Reset(ProgressValueDisplay::DisplayMode::VALUE, 0, 1e9, 25);
    // With 25 elixir the first level can be trained, but the second, at 40, can't.
    EXPECT_TRUE(TBDatabase::GetArmyDef(0, 1)->ShowTrainingCost(text));
    EXPECT_FALSE(TBDatabase::GetArmyDef(0, 2)->ShowTrainingCost(text));
    EXPECT_EQ(text->text(), "40");
    // These displays are static, so the amounts set here would otherwise carry over into later
    // tests.
    TownResources::Gold = TownResources::Gem = TownResources::Elixir = ProgressValueDisplay();
}

} // namespace
} // namespace BE
