/*
 * Packs the game's scenes into an asset package, loads them back and compares them with the scenes
 * built by code. SetUp builds and installs the package, Load turns either version of a scene into
 * JSON, and FirstDifference names the first place where two such trees differ. The hotUpdate flag
 * and the current package decide which source a scene comes from. A last test checks that recorded
 * layer names are accepted only where they fit the engine's layer numbers.
 */
#include "game/core/boot/SceneFiles.h"
#include "game/core/boot/SceneLayers.h"

#include "engine/assets/AssetPackage.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/SavedComponents.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateFile.h"
#include "engine/testing/TestEngine.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/content/PackageBuilder.h"
#include "game/content/PackageLibrary.h"
#include "game/content/ResPackageMgr.h"
#include "game/tables/TableMgr.h"
#include "game/tools/ToolModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <typeinfo>

namespace Game {
namespace {

// The first place where two tree forms differ, numbers compared to float precision (a rotation
// read back is normalised again); empty when they match.
std::string FirstDifference(const engine::Json& a, const engine::Json& b, const std::string& at) {
    // Numbers are handled before the type check, so an integer 1 and a floating-point 1.0 count as
    // equal.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // The tolerance is absolute up to 1 and relative above it: 1e-6 for x = 0.5, but 0.001 for
        // x = 1000.
        return std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x)) ? "" : at + ": " + a.dump() + " vs " + b.dump();
    }
    // With equal sizes, finding each key of a in b is enough to prove that both hold the same
    // keys, so b needs no pass of its own. It also keeps the array index below within b.
    if (a.type() != b.type() || a.size() != b.size()) return at + ": " + a.dump() + " vs " + b.dump();
    if (a.is_object()) {
        for (auto item = a.begin(); item != a.end(); ++item) {
            const std::string key = item.key();
            // Puts the object's name into the path, so a difference reads like
            // HomeScene/Root.children[0] instead of a bare chain of indices.
            const std::string name = a.contains("name") ? "/" + a["name"].get<std::string>() : "";
            if (!b.contains(key)) return at + name + ": no " + key;
            std::string found = FirstDifference(item.value(), b[key], at + name + "." + key);
            if (!found.empty()) return found;
        }
        return "";
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::string found = FirstDifference(a[i], b[i], at + "[" + std::to_string(i) + "]");
            if (!found.empty()) return found;
        }
        return "";
    }
    return a == b ? "" : at + ": " + a.dump() + " vs " + b.dump();
}

// The scene package packed as `brickyard-tools pack` packs it, shipped to the package library.
class SceneFilesTest : public ::testing::Test {
protected:
    // The order matters: the builder needs the loaded tables, the package can be initialised only
    // from files already built, and the manifest is requested with the version text just read. A
    // failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ToolModules::Boot();
        ASSERT_TRUE(ToolModules::LoadTables());
        const std::string out = engine.dataPath() + "/Packages";
        PackageBuilder builder(*TableMgr::Instance());
        SceneFiles::Pack(builder);
        ASSERT_GT(builder.Build(engine::Resources::contentDirectory() + "/Resources", out), 0);
        engine::AssetPackage& package = engine::AssetPackage::FindOrCreate(SceneFiles::kScenePackage);
        engine::AssetPackage::InitParameters params;
        params.shippedFolder = HotUpdateConfig::GetPackageFolder(out, SceneFiles::kScenePackage, true);
        ASSERT_TRUE(package.Initialize(params)->Succeeded());
        auto version = package.RequestPackageVersion(60.0f);
        ASSERT_TRUE(version->Succeeded());
        ASSERT_TRUE(package.UpdatePackageManifest(version->Text(), 60.0f)->Succeeded());
        IAssetPackageLibrary::Install(std::make_shared<PackageLibrary>());
        packages_.UseScenePackage();
    }
    void TearDown() override {
        // Load leaves the flag at its last value, and the flag is static, so it is reset here.
        HotUpdateConfig::hotUpdate = false;
        IAssetPackageLibrary::Install(nullptr);
        packages_.ClearSingleton();
        ToolModules::Shutdown();
    }

    // Builds the scene as the scene switch does and gives its roots' trees in one form (references
    // between the roots kept as ids), then takes the roots away again.
    static engine::Json Load(const std::string& name, bool hotUpdate) {
        HotUpdateConfig::hotUpdate = hotUpdate;
        engine::Scene& scene = *engine::SceneManager::GetActiveScene();
        // New roots are appended, so those past this count belong to the scene just built: with 2
        // before and 5 after, the last three are taken.
        const std::size_t before = scene.GetRootGameObjects().size();
        engine::SceneManager::Builder build = SceneFiles::Offer(name);
        EXPECT_TRUE(build) << name;
        if (!build) return {};
        build(scene);
        // The roots are copied out first, because giving them a parent below removes them from the
        // scene's own root list.
        const std::vector<engine::GameObject*> roots(scene.GetRootGameObjects().begin() + before,
                                                     scene.GetRootGameObjects().end());
        engine::GameObject* holder = engine::GameObject::Create(name);
        // Passing false keeps the local pose of each root, which is what the two trees are
        // compared by.
        for (engine::GameObject* root : roots) root->transform()->SetParent(holder->transform(), false);
        const engine::Json form = engine::TemplateFile::ToJson(*holder);
        // Destroyed at once rather than at the end of a frame, so the next Load does not find
        // these objects in the scene.
        engine::Object::DestroyImmediate(holder);
        return form;
    }

    static void CollectUnsaved(const engine::GameObject& object, std::set<std::string>& unsaved) {
        for (const auto& component : object.components()) {
            // Applied to a reference, typeid gives the component's dynamic type, the one looked up
            // among the saved components.
            const auto& held = *component;
            if (component.get() != object.transform() && !engine::SavedComponents::Find(typeid(held)))
                unsaved.insert(typeid(held).name());
        }
        for (const engine::Transform* child : object.transform()->children())
            CollectUnsaved(*child->gameObject(), unsaved);
    }

    engine::testing::TestEngine engine;
    // Declared after the engine, so it is built later and destroyed earlier.
    ResPackageMgr packages_;
};

TEST_F(SceneFilesTest, EveryComponentOfThePackedTreesIsSaved) {
    for (const std::string& name : SceneFiles::Names()) {
        const auto* tree = engine::Resources::Load<engine::GameObject>("Scenes/" + name);
        ASSERT_NE(tree, nullptr) << name;
        EXPECT_GT(tree->transform()->childCount(), 0) << name;
        std::set<std::string> unsaved;
        CollectUnsaved(*tree, unsaved);
        // The message is evaluated only when the check fails, so begin() is not dereferenced on an
        // empty set.
        EXPECT_TRUE(unsaved.empty()) << name << " holds unsaved " << *unsaved.begin();
    }
}

TEST_F(SceneFilesTest, UnderHotUpdateEachSceneComesFromThePackageAsTheTreeItsCodeBuilds) {
    for (const std::string& name : SceneFiles::Names()) {
        // The same scene is loaded twice, first from code and then from the package; PackageOf
        // after each load confirms which source was really used, since equal trees alone would not
        // show it.
        const engine::Json built = Load(name, false);
        EXPECT_EQ(SceneFiles::PackageOf(name), "") << name;
        const engine::Json placed = Load(name, true);
        EXPECT_EQ(SceneFiles::PackageOf(name), SceneFiles::kScenePackage) << name;
        ASSERT_FALSE(placed.is_null()) << name;
        EXPECT_EQ(FirstDifference(placed, built, name), "");
    }
}

TEST_F(SceneFilesTest, WithoutTheFileInTheCurrentPackageTheCodeBuildsTheScene) {
    // Even with hotUpdate on, a current package that lacks the file must lead back to the code,
    // which PackageOf reports as an empty name.
    packages_.UseTemplatePackage(); // not shipped here: no package at all
    Load("HomeScene", true);
    EXPECT_EQ(SceneFiles::PackageOf("HomeScene"), "");
}

} // namespace
} // namespace Game

namespace Game {
namespace {

TEST(SceneLayersTest, AFileFitsOnlyWhereItsLayersHaveTheirNumbers) {
    engine::testing::TestEngine engine;
    SceneLayers recorded;
    recorded.Record();
    EXPECT_TRUE(recorded.Apply());

    SceneLayers unknown;
    // The list begins at layer 8, so entry 23, the last of 24, stands for layer 31. The empty
    // entries before it do not make Apply fail.
    unknown.names.assign(24, "");
    unknown.names.back() = "SceneLayersTestOnly"; // layer 31, free
    EXPECT_TRUE(unknown.Apply());
    EXPECT_EQ(engine::LayerMask::NameToLayer("SceneLayersTestOnly"), 31);

    SceneLayers moved;
    // A known name recorded under another number is refused, and the check below shows that the
    // engine's own layer keeps its place.
    moved.names = {"UI"}; // layer 5 here, not 8
    EXPECT_FALSE(moved.Apply());
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
}

} // namespace
} // namespace Game
