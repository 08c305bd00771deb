/*
 * Checks that a registered template holding an asset is built again after UnloadUnusedAssets, so
 * its reference is live on the next load. The factory fetches the text file through Resources,
 * which requires the file and content directory to be in place first.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Resources.h"
#include "engine/core/TextAsset.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using engine::GameObject;

// Holds an asset the template was built with.
class AssetHolder : public engine::MonoBehaviour {
public:
    engine::Ref<engine::TextAsset> asset;
};

TEST(UnloadTemplatesTest, ATemplateBuiltWithAnAssetIsRebuiltAfterTheAssetsAreUnloaded) {
    engine::testing::TestEngine engine;
    const std::filesystem::path content = std::filesystem::path(engine.dataPath()) / "content";
    std::filesystem::create_directories(content / "Resources" / "Table");
    std::ofstream(content / "Resources" / "Table" / "Names.txt") << "id\n1\n";
    engine::Resources::SetContentDirectory(content.string());
    int builds = 0;
    engine::Resources::RegisterTemplate("UI/TestHolderUI", [&builds](GameObject& root) {
        ++builds;
        root.AddComponent<AssetHolder>()->asset = engine::Resources::Load<engine::TextAsset>("Table/Names");
    });
    // Loads the template afresh on each call, because a pointer kept from before the unload could
    // refer to a destroyed template.
    const auto holder = [] {
        return engine::Resources::Load<GameObject>("UI/TestHolderUI")->GetComponent<AssetHolder>();
    };
    ASSERT_TRUE(holder()->asset);
    engine::Resources::UnloadUnusedAssets();
    EXPECT_TRUE(holder()->asset) << "the template comes back with a live asset";
    // One build for the first load and one after the unload.
    EXPECT_EQ(builds, 2);
}

} // namespace
