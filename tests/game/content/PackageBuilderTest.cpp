/*
 * Packs the game's content into a folder under the engine's data path and checks the result in the
 * way the game reaches it: through the package folder helper, the installed package library and
 * the hot-update loaders. Tests call Pack first, because everything else reads the files it
 * writes. Those that load assets then call Ship for each package they need, which makes that
 * package's manifest active, and install a PackageLibrary so that game code can look packages up
 * by name. Picture, material and sprite loads finish only after the engine has been stepped.
 */
#include "game/content/PackageBuilder.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Image.h"
#include "game/collection/FinishTalkUI.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/PackageLibrary.h"
#include "game/profile/PlayerImageUI.h"
#include "game/tables/TableMgr.h"
#include "tests/game/content/ContentFixture.h"

#include <filesystem>
#include <fstream>

namespace Game {
namespace {

namespace fs = std::filesystem;

class PackageBuilderTest : public Testing::ContentFixture {
protected:
    // The fixture base is constructed first, so engine already exists and can give the data path.
    // The rows must be loaded before Pack, since the builder takes the theme packages from these
    // tables.
    PackageBuilderTest() {
        tables_.LoadTables(tables_.GetTableList());
        out_ = engine.dataPath() + "/Packages";
    }
    // The tests expect 7, which matches the six packages listed in the first test plus
    // InitialResTable.
    int Pack() { return PackageBuilder(tables_).Build(engine::Resources::contentDirectory() + "/Resources", out_); }
    // Serves the packed package from its shipped folder, as offline play does.
    bool Ship(const std::string& name) {
        engine::AssetPackage& package = engine::AssetPackage::FindOrCreate(name);
        engine::AssetPackage::InitParameters params;
        params.shippedFolder = HotUpdateConfig::GetPackageFolder(out_, name, true);
        if (!package.Initialize(params)->Succeeded()) return false;
        // The version comes first because its text tells UpdatePackageManifest which manifest to
        // load. No frame is stepped in between, so Ship relies on these operations being finished
        // when the calls return.
        auto version = package.RequestPackageVersion(60.0f);
        return version->Succeeded() && package.UpdatePackageManifest(version->Text(), 60.0f)->Succeeded();
    }

    TableMgr tables_;
    // Root handed both to Build and to GetPackageFolder, so the tests look where the builder
    // wrote.
    std::string out_;
};

TEST_F(PackageBuilderTest, WritesEveryPackageWhereThePatchFlowAddressesItAndTheConfigurationBeside) {
    ASSERT_EQ(Pack(), 7);
    for (const char* name : {"InitialResScene", "GamePrefabs", "GameTextures", "ActivityRes", "Chapter1", "Chapter2"})
        EXPECT_TRUE(fs::exists(HotUpdateConfig::GetPackageFolder(out_, name, true) + "/" + name + ".version")) << name;
    // InitialResTable is asked for with false where the others pass true, because the
    // configuration package has no common folder.
    EXPECT_TRUE(
        fs::exists(HotUpdateConfig::GetPackageFolder(out_, "InitialResTable", false) + "/InitialResTable.version"));
    std::ifstream config(out_ + "/Android/1.0.11/AndroidConfig.json");
    std::string text((std::istreambuf_iterator<char>(config)), std::istreambuf_iterator<char>());
    // The 2 agrees with the highest numbered chapter package packed above, Chapter2.
    EXPECT_NE(text.find("\"MaxChapterId\": 2"), std::string::npos) << text;
}

TEST_F(PackageBuilderTest, AModelOfAChapterThemeLoadsFromItsShippedPackageByNameAndByModelRootAlias) {
    ASSERT_EQ(Pack(), 7);
    ASSERT_TRUE(Ship("Chapter1"));
    EXPECT_FALSE(engine::AssetPackage::Find("Chapter1")->IsNeedDownloadFromRemote("ModelRoot1001"));
    // GetPackage answers through the installed library, so this has to come before the lookup. A
    // name that was not shipped, such as Chapter9 below, gives null instead of a new empty
    // package.
    IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
    IAssetPackage* package = IAssetPackageLibrary::Installed()->GetPackage("Chapter1");
    ASSERT_NE(package, nullptr);
    auto handle = package->LoadAssetSync("ModelRoot1001", typeid(engine::TextAsset));
    auto* text = dynamic_cast<engine::TextAsset*>(handle->AssetObject());
    ASSERT_NE(text, nullptr);
    // The asset was asked for as ModelRoot1001 but its text names Model_1001, which shows that the
    // alias leads to the model's own file.
    EXPECT_NE(text->text.find("Model_1001"), std::string::npos);
    EXPECT_EQ(IAssetPackageLibrary::Installed()->GetPackage("Chapter9"), nullptr);
}

// As a tool packs: with the tables it was given, whichever table module runs (here none).
TEST_F(PackageBuilderTest, ThePackagesOfTheThemesComeFromTheTablesItIsGiven) {
    // This drops the global instance while tables_ itself lives on. Both chapter packages must
    // still appear, so the builder has to read its rows through the reference it was given.
    tables_.ClearSingleton();
    ASSERT_EQ(Pack(), 7);
    for (const char* name : {"Chapter1", "Chapter2"})
        EXPECT_TRUE(fs::exists(HotUpdateConfig::GetPackageFolder(out_, name, true) + "/" + name + ".version")) << name;
    EXPECT_TRUE(fs::exists(HotUpdateConfig::GetPackageFolder(out_, "Chapter1", true) + "/Models/Model_1001.json"));
}

TEST_F(PackageBuilderTest, UnderHotUpdateAnAvatarPictureComesFromTheTexturePackageByItsLowerCasedName) {
    ASSERT_EQ(Pack(), 7);
    ASSERT_TRUE(Ship("GameTextures"));
    // GameTextures holds the avatar picture; GamePrefabs is needed further down for the material
    // load.
    ASSERT_TRUE(Ship("GamePrefabs"));
    IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
    HotUpdateConfig::hotUpdate = true;
    auto* updater = engine::GameObject::Create("HotUpdateMgr")->AddComponent<HotUpdateMgr>();
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::ui::Image>();
    PlayerImageUI::LoadPlayerTexture(image, "Icon_9999", "Textures/Avatar/Icon_9999");
    engine::GameObject* bubble = engine::GameObject::Create("Bubble");
    UI::FinishTalkUI::BuildTemplate(*bubble);
    auto* talk = bubble->GetComponent<UI::FinishTalkUI>();
    talk->InitTalkInfo("Ann", "Textures/Avatar/Icon_9999", engine::Color::white(), "Nice!");
    // Both loads are asynchronous, so neither image has a sprite until frames are stepped.
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(talk->HeadImage->sprite, nullptr);
    engine.Step(2);
    for (const engine::ui::Image* loaded : {image, talk->HeadImage.get()}) {
        ASSERT_NE(loaded->sprite, nullptr) << loaded->gameObject()->name;
        EXPECT_GT(loaded->sprite->rect().width, 0.0f);
    }

    std::vector<std::string> loaded;
    updater->LoadMaterialAsset("GamePrefabs", "Color_1",
                               [&](engine::Material* material) { loaded.push_back(material ? "material" : "none"); });
    // Color_1 was just loaded as a material. Asking for the same name as a sprite still calls
    // back, but with null, which is recorded as "none".
    updater->LoadSpriteAsset("GamePrefabs", "Color_1",
                             [&](engine::Sprite* sprite) { loaded.push_back(sprite ? "sprite" : "none"); });
    updater->LoadSpriteAsset("NoSuchPackage", "icon_9999", [&](engine::Sprite*) { loaded.push_back("unknown"); });
    engine.Step(2);
    // Two entries for three requests: the one for the unknown package does not call back at all
    // within these frames.
    EXPECT_EQ(loaded, (std::vector<std::string>{"material", "none"}));
}

} // namespace
} // namespace Game
