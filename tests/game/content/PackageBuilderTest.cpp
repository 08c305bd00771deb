#include "game/content/PackageBuilder.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/LoopbackServer.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/PackageLibrary.h"
#include "game/tables/TableMgr.h"
#include "tests/game/content/ContentFixture.h"

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

class PackageBuilderTest : public Testing::ContentFixture {
protected:
    PackageBuilderTest() {
        tables_.LoadTables(tables_.GetTableList());
        out_ = engine.dataPath() + "/Packages";
    }
    int Pack() { return PackageBuilder(tables_).Build(engine::Resources::contentDirectory() + "/Resources", out_); }

    TableMgr tables_;
    std::string out_;
};

TEST_F(PackageBuilderTest, WritesEveryPackageWhereThePatchFlowAddressesItAndTheConfigurationBeside) {
    ASSERT_EQ(Pack(), 7);
    for (const char* name : {"InitialResScene", "GamePrefabs", "GameTextures", "ActivityRes", "Chapter1", "Chapter2"})
        EXPECT_TRUE(fs::exists(HotUpdateConfig::GetPackageFolder(out_, name, true) + "/" + name + ".version")) << name;
    EXPECT_TRUE(fs::exists(HotUpdateConfig::GetPackageFolder(out_, "InitialResTable", false) + "/InitialResTable.version"));
    std::ifstream config(out_ + "/Android/1.0.11/AndroidConfig.json");
    std::string text((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"MaxChapterId\": 2"), std::string::npos) << text;
}

TEST_F(PackageBuilderTest, AModelOfAChapterThemeLoadsFromItsShippedPackageByNameAndByModelRootAlias) {
    ASSERT_EQ(Pack(), 7);
    engine::AssetPackage& chapter = engine::AssetPackage::FindOrCreate("Chapter1");
    engine::AssetPackage::InitParameters params;
    params.shippedFolder = HotUpdateConfig::GetPackageFolder(out_, "Chapter1", true);
    ASSERT_TRUE(chapter.Initialize(params)->Succeeded());
    auto version = chapter.RequestPackageVersion(60.0f);
    ASSERT_TRUE(version->Succeeded());
    ASSERT_TRUE(chapter.UpdatePackageManifest(version->Text(), 60.0f)->Succeeded());
    EXPECT_FALSE(chapter.IsNeedDownloadFromRemote("ModelRoot1001"));
    IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
    IAssetPackage* package = IAssetPackageLibrary::Installed()->GetPackage("Chapter1");
    ASSERT_NE(package, nullptr);
    auto handle = package->LoadAssetSync("ModelRoot1001", typeid(engine::TextAsset));
    auto* text = dynamic_cast<engine::TextAsset*>(handle->AssetObject());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(text->text.find("Model_1001"), std::string::npos);
    EXPECT_EQ(IAssetPackageLibrary::Installed()->GetPackage("Chapter9"), nullptr);
}

} // namespace
} // namespace Game
