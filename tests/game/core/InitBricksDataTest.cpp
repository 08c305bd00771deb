/*
 * Runs GameMain's InitBricksData without a boot scene and checks which modules it adds to the
 * registry, in which order, and that they are usable right after the call.
 */
#include "engine/testing/TestEngine.h"
#include "game/content/ResLoadMgr.h"
#include "game/content/ResourceLoader.h"
#include "game/core/ModuleRegistry.h"
#include "game/core/TypeName.h"
#include "game/core/boot/GameMain.h"
#include "game/tables/TableMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game {
namespace {

// The authoring scenes' start: no boot scene, only the three modules they need.
TEST(InitBricksDataTest, RegistersTablesAndLoadersInOrderAndLoadsTheTables) {
    engine::testing::TestEngine harness;
    GameMain& boot = *GameMain::Instance();
    ModuleRegistry* registry = ModuleRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    // Modules registered earlier are left out of the comparison by starting at this count.
    const std::size_t before = registry->Count();
    boot.InitBricksData();

    std::vector<std::string> added;
    for (std::size_t i = before; i < registry->Count(); ++i)
        added.push_back(TypeName::SimpleOf(*registry->Modules()[i]));
    EXPECT_EQ(added, (std::vector<std::string>{"TableMgr", "ResLoadMgr", "ResourceLoader"}));
    ASSERT_NE(TableMgr::Instance(), nullptr);
    // Finding a row shows that the tables were loaded and not just registered.
    EXPECT_NE(TableMgr::Instance()->themeTable.GetItemByID(1), nullptr);
    EXPECT_NE(ResLoadMgr::Instance(), nullptr);
    EXPECT_NE(ResourceLoader::Instance(), nullptr);
    // The modules are cleared before the boot singleton, so neither carries over into a later
    // test.
    registry->ClearAll();
    boot.ClearSingleton();
}

} // namespace
} // namespace Game
