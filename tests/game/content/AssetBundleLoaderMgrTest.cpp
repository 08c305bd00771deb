/*
 * Runs AssetBundleLoaderMgr against small bundles written to disk, covering dependencies, caching,
 * unloading and callbacks. The fixture points the streaming path at its own folder and writes the
 * bundles before a loader is created. Several tests then delete a bundle's folder after the first
 * load, so that a later success can only come from memory. The instance and the two asset caches
 * are reached through static calls, so the fixture clears the singleton after each test.
 */
#include "game/content/AssetBundleLoaderMgr.h"
#include "engine/assets/PackageManifest.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/TestEngine.h"
#include "engine/text/Crypto.h"
#include "engine/text/Sha256.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;

// Bundles in a streaming folder of their own: "house" needs "bricks"; "lonely" stands alone; the
// manifest bundle "Android" lists them.
class AssetBundleLoaderMgrTest : public ::testing::Test {
protected:
    // The path must be redirected before a loader exists, because the loader finds both the
    // manifest and the bundles through it.
    AssetBundleLoaderMgrTest() : streaming_(engine.dataPath() + "/StreamingAssets") {
        engine::Application::SetStreamingAssetsPath(streaming_);
        WriteBundle("Android", {{"AssetBundleManifest", "AssetBundleManifest.json",
                                 R"({"bundles": {"house": ["bricks"], "bricks": [], "lonely": []}})"}});
        for (const char* name : {"house", "bricks", "lonely"})
            WriteBundle(name, {{name, std::string(name) + ".json", Template(name)}});
    }
    // The destructor body runs before the members are destroyed, so the loader is cleared while
    // the engine is still alive.
    ~AssetBundleLoaderMgrTest() override { AssetBundleLoaderMgr::ClearSingleton(); }

    // A load asks for asset, name is the file inside the bundle folder, and body is the file's
    // content. The manifest maps the first to the second.
    struct File {
        std::string asset, name, body;
    };
    // Builds a root with one child, turns it into text and destroys it again, so the only copies a
    // test finds in the scene come from the loader. The single child is what the typed load test
    // counts.
    static std::string Template(const std::string& name) {
        engine::GameObject* root = engine::GameObject::Create(name);
        engine::GameObject::Create("Child", root->transform());
        std::string text = engine::TemplateFile::ToJson(*root).dump();
        engine::Object::DestroyImmediate(root);
        return text;
    }
    // Lays out one bundle folder. For "house" that is house.json, house.version holding "1", and
    // house_1.json with the file list. The version text has to match the suffix of the list's file
    // name.
    void WriteBundle(const std::string& bundle, const std::vector<File>& files) {
        const fs::path folder = fs::path(streaming_) / bundle;
        fs::create_directories(folder);
        engine::PackageManifest manifest;
        manifest.package = bundle;
        manifest.version = "1";
        for (const File& file : files) {
            // Binary mode keeps line ends untouched, so the size and hash recorded from body match
            // the bytes on disk. The temporary stream closes at the end of the statement, which
            // flushes the file.
            std::ofstream(folder / file.name, std::ios::binary) << file.body;
            manifest.files.push_back({file.name,
                                      static_cast<std::int64_t>(file.body.size()),
                                      engine::crypto::Sha256Hex(engine::crypto::AsBytes(file.body)).Value(),
                                      {bundle}});
            manifest.assets[file.asset] = file.name;
        }
        std::ofstream(folder / (bundle + ".version")) << "1";
        std::ofstream(folder / (bundle + "_1.json")) << manifest.ToJson();
    }
    AssetBundleLoaderMgr* Create() {
        return engine::GameObject::Create("AssetBundleLoaderMgr")->AddComponent<AssetBundleLoaderMgr>();
    }

    // Has to be declared before streaming_, whose initial value is built from its data path.
    // Inside the fixture engine:: still names the namespace, since lookup before :: ignores
    // variables.
    engine::testing::TestEngine engine;
    std::string streaming_;
};

TEST_F(AssetBundleLoaderMgrTest, CreatedInASceneItBecomesTheInstanceAndReadsTheManifestAFrameLater) {
    AssetBundleLoaderMgr* loader = Create();
    EXPECT_EQ(AssetBundleLoaderMgr::Instance(), loader);
    EXPECT_FALSE(loader->HasManifest());
    engine.Step(2);
    EXPECT_TRUE(loader->HasManifest());
    EXPECT_TRUE(loader->LoadedBundles().empty());
}

TEST_F(AssetBundleLoaderMgrTest, ABundleAskedTwiceOpensOnceAfterItsDependencies) {
    AssetBundleLoaderMgr* loader = Create();
    // No frame has passed since Create, so the manifest has not been read by the start sequence.
    // The load has to fetch it itself to learn that "house" needs "bricks".
    engine::Object* house = loader->LoadAssetBundle("house", "house");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->name, "house");
    EXPECT_EQ(loader->LoadedBundles(), (std::vector<std::string>{"bricks", "house"}));
    // With the folder gone, the same pointer can only be returned from the bundle that is already
    // open.
    fs::remove_all(fs::path(streaming_) / "house");
    EXPECT_EQ(loader->LoadAssetBundle("house", "house"), house);
    EXPECT_NE(loader->LoadAssetBundleNotInstantiate<engine::GameObject>("bricks", "bricks"), nullptr);
    EXPECT_EQ(loader->LoadAssetBundleNotInstantiate<engine::TextAsset>("bricks", "missing"), nullptr);
}

TEST_F(AssetBundleLoaderMgrTest, TypedLoadsInstantiateTheAssetNamedAfterThePathUnderTheParent) {
    AssetBundleLoaderMgr* loader = Create();
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // No bundle is called "ignored". The last path segment, "Lonely", decides in lower case, and
    // so finds the bundle and asset "lonely".
    engine::GameObject* copy =
        loader->LoadAssetBundle<engine::GameObject>("ignored", "Prefabs/Lonely", parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

TEST_F(AssetBundleLoaderMgrTest, UnloadKeepsLoadedAssetsAndUnloadAllReadsTheManifestAgain) {
    AssetBundleLoaderMgr* loader = Create();
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::Object> house = loader->LoadAssetBundle("house", "house");
    // Unloading a bundle that was never opened must change nothing.
    loader->UnLoad("lonely");
    loader->UnLoad("house");
    EXPECT_TRUE(house);
    // Unloading "house" leaves its dependency open, as "bricks" has to be unloaded by itself.
    EXPECT_EQ(loader->LoadedBundles(), std::vector<std::string>{"bricks"});
    EXPECT_TRUE(loader->HasManifest());
    loader->UnLoadAll();
    EXPECT_FALSE(house);
    EXPECT_FALSE(loader->HasManifest());
    EXPECT_NE(loader->LoadAssetBundle("lonely", "lonely"), nullptr);
    EXPECT_TRUE(loader->HasManifest());
}

TEST_F(AssetBundleLoaderMgrTest, RequestLoadsCacheTheAssetAndAnswerFromTheCacheAfterwards) {
    AssetBundleLoaderMgr* loader = Create();
    engine.Step(2);
    engine::GameObject* first = loader->LoadAssetRequestBundle("Remote/House", nullptr);
    ASSERT_NE(first, nullptr);
    // A request load opens the dependency as a normal bundle but keeps "house" out of the list.
    // Its asset lives in the cache under the lower-case name.
    EXPECT_EQ(loader->LoadedBundles(), std::vector<std::string>{"bricks"});
    fs::remove_all(fs::path(streaming_) / "house");
    EXPECT_NE(loader->LoadAssetRequestBundle("Remote/House", nullptr), nullptr);
    EXPECT_NE(AssetBundleLoaderMgr::FindCachedAsset("house"), nullptr);
    EXPECT_EQ(loader->LoadAssetRequestBundle("Remote/Nothing", nullptr), nullptr);
    // A path that climbs out of the folder gives null, just like an unknown name.
    EXPECT_EQ(loader->LoadAssetRequestBundle("../../etc", nullptr), nullptr);
}

TEST_F(AssetBundleLoaderMgrTest, TheSecondCacheAnswersFirst) {
    engine::TextAsset request("request", "r");
    engine::TextAsset second("second", "s");
    AssetBundleLoaderMgr::CacheAsset("name", &request, false);
    EXPECT_EQ(AssetBundleLoaderMgr::FindCachedAsset("name"), &request);
    AssetBundleLoaderMgr::CacheAsset("name", &second, true);
    // A null asset is ignored and does not erase the entry stored before it.
    AssetBundleLoaderMgr::CacheAsset("name", nullptr, true);
    EXPECT_EQ(AssetBundleLoaderMgr::FindCachedAsset("name"), &second);
    // One UnLoad drops the name from both caches. Otherwise the first entry would show again once
    // the second was gone.
    Create()->UnLoad("name");
    EXPECT_EQ(AssetBundleLoaderMgr::FindCachedAsset("name"), nullptr);
}

TEST_F(AssetBundleLoaderMgrTest, AsyncLoadsCallBackInALaterFrameAndAFailedRequestNever) {
    AssetBundleLoaderMgr* loader = Create();
    std::vector<std::string> answers;
    loader->LoadAssetAsync("house", "house",
                           [&](engine::Object* asset) { answers.push_back(asset ? asset->name : "none"); });
    // A plain async load reports failure by calling back with null, hence "not a text". A failed
    // request load stays silent, so "missing answered" must not appear.
    loader->LoadAssetAsync<engine::TextAsset>(
        "house", "nothing", [&](engine::TextAsset* asset) { answers.push_back(asset ? asset->name : "not a text"); });
    loader->LoadAssetRequest<engine::GameObject>("Remote/lonely", "lonely", [&](engine::GameObject* asset) {
        answers.push_back(asset ? "request " + asset->name : "request none");
    });
    loader->LoadAssetRequest<engine::GameObject>("Remote/missing", "missing",
                                                 [&](engine::GameObject*) { answers.push_back("missing answered"); });
    EXPECT_TRUE(answers.empty());
    engine.Step(3);
    // Sorted because the order in which the loads finish is not part of what is checked.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"house", "not a text", "request lonely"}));
}

} // namespace
} // namespace Game::Testing
