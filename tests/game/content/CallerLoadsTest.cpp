/*
 * Checks two callers that load assets for themselves: a brick template instantiated through the
 * resource manager must leave its material and mesh findable there, and a path tile must ask the
 * current package for a material. The fake library from the fixture records what the tile
 * requests.
 */
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/build/BrickTemplates.h"
#include "game/tables/TableMgr.h"
#include "game/townkit/PathTile.h"
#include "tests/game/content/ContentFixture.h"

namespace Game {
namespace {

class CallerLoadsTest : public Testing::ContentFixture {
protected:
    bool Holds(const std::string& path, const AssetType& type) const {
        return resources.FindAsset(path, type) != nullptr;
    }
};

TEST_F(CallerLoadsTest, BrickTemplateHoldsItsMeshAndMaterialThroughTheResourceManager) {
    TableMgr tables;
    tables.LoadTables(tables.GetTableList());
    BrickTemplates::RegisterAll(tables);
    ASSERT_NE(resources.InstantiateUnder("Bricks/3001", nullptr), nullptr);
    EXPECT_TRUE(Holds("Materials/Color_194", AssetType::Of<engine::Material>()));
    EXPECT_TRUE(Holds("BrickMesh/3001", AssetType::Of<engine::Mesh>()));
}

TEST_F(CallerLoadsTest, PathTileAsksTheCurrentPackageForAStateMaterialMissingInTheBuiltInFolder) {
    Testing::FakePackage& package = library->Add("Town");
    packages.currentPackageName = "Town";
    // The package is chosen and the flag raised before SetState, because the requested list is
    // compared right after that call, with no frame stepped in between.
    HotUpdateConfig::hotUpdate = true;
    BE::PathTile tile(0, 0);
    tile.tileObject = engine::GameObject::Create("Tile");
    tile.tileObject->AddComponent<engine::MeshRenderer>();
    tile.SetState(1);
    EXPECT_EQ(package.requested, std::vector<std::string>{"TileOff"});
}

} // namespace
} // namespace Game
