/*
 * Checks that materials, meshes and templates can be found by resource path, written out as paths
 * and read back as the same loaded objects. The fixture points the global content directory at a
 * folder inside the test engine's data path, and tests write their JSON and PNG files there before
 * loading them. Meshes come from a loader registered at program start instead of from files.
 * Comparing pointers from repeated loads shows that a path leads to one shared object.
 */
#include "engine/core/Resources.h"
#include "engine/core/TemplateFile.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Meshes asked for by path in these tests: "TestMesh/box" is built in code, any other name is none.
std::unique_ptr<Mesh> LoadTestMesh(const std::string& path) {
    // Returning null is how the loader reports an unknown path; Resources::Load then yields null
    // as well.
    if (path != "TestMesh/box") return nullptr;
    auto mesh = MeshBuilder().AddBox({-0.8f, 0.0f, -1.6f}, {0.8f, 0.96f, 1.6f}).Build();
    mesh->name = "box";
    return mesh;
}

// The value itself is of no interest: initialising it runs the registration before main, so the
// loader is there for every test in this program.
const bool kTestMeshLoader = [] {
    Resources::RegisterLoader<Mesh>(&LoadTestMesh);
    return true;
}();

class SavedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        content_ = harness_.dataPath() + "/content";
        // The folders have to exist before Write is called, because an ofstream creates files but
        // not directories.
        fs::create_directories(content_ + "/Resources/Materials");
        fs::create_directories(content_ + "/Resources/Textures");
        // The content directory is shared by the whole process, so it is remembered here and put
        // back in TearDown; otherwise later tests would look in this test's folder.
        previous_ = Resources::contentDirectory();
        Resources::SetContentDirectory(content_);
    }
    void TearDown() override { Resources::SetContentDirectory(previous_); }
    void Write(const std::string& path, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // the test goes on to load it.
        std::ofstream(content_ + "/Resources/" + path, std::ios::binary) << text;
    }

    engine::testing::TestEngine harness_;
    std::string content_;
    std::string previous_;
};

TEST_F(SavedAssetsTest, MaterialsAreSmallJsonAssets) {
    Texture2D picture(2, 2);
    const auto png = picture.EncodeToPNG();
    // Stored with its extension, while the material below names it without one, as resource paths
    // do.
    std::ofstream(content_ + "/Resources/Textures/Window.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Write("Materials/Sticker.json",
          R"({"shader":"Standard/Transparent","color":[1,0.5,0,1],"floats":{"_Alpha":0.25},)"
          R"("colors":{"_OutlineColor":[1,0,0,1]},"textures":{"_MainTex":"Textures/Window"}})");
    Write("Materials/Bad.json", R"({"color":[1,0,0,1]})");

    auto* sticker = Resources::Load<Material>("Materials/Sticker");
    ASSERT_NE(sticker, nullptr);
    EXPECT_EQ(sticker->name, "Sticker");
    EXPECT_EQ(sticker->shader, "Standard/Transparent");
    EXPECT_TRUE(sticker->isTransparent());
    EXPECT_EQ(sticker->color, Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(sticker->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(sticker->GetColor("_OutlineColor"), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Equal pointers mean that the material and a direct load share one cached texture.
    EXPECT_EQ(sticker->mainTexture(), Resources::Load<Texture2D>("Textures/Window"));
    EXPECT_EQ(Resources::PathOf(sticker), "Materials/Sticker");

    // A material without a shader gives null and an error in the log that names its path; it does
    // not fall back to some default shader.
    EXPECT_EQ(Resources::Load<Material>("Materials/Bad"), nullptr); // no shader
    EXPECT_TRUE(harness_.log().Contains(LogType::Error, "material Materials/Bad"));
}

TEST_F(SavedAssetsTest, RenderersKeepTheirMeshAndMaterialsByPath) {
    Write("Materials/Red.json", R"({"shader":"Standard","color":[1,0,0,1]})");
    Mesh* brick = Resources::Load<Mesh>("TestMesh/box");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->name, "box");
    EXPECT_EQ(Resources::Load<Mesh>("TestMesh/none"), nullptr);

    GameObject* root = GameObject::Create("brick");
    root->AddComponent<MeshFilter>()->sharedMesh = brick;
    auto* renderer = root->AddComponent<MeshRenderer>();
    // The empty second slot is there to show that null entries survive, since dropping one would
    // renumber the slots after it.
    renderer->sharedMaterials = {Resources::Load<Material>("Materials/Red"), nullptr};
    renderer->sortingOrder = 2;
    renderer->SetEnabled(false);

    const Json form = TemplateFile::ToJson(*root);
    // Components are listed in the order they were added: 0 is the mesh filter, 1 the renderer.
    // Adding another component above would shift these indices.
    const Json& fields = form["root"]["components"][1]["fields"];
    EXPECT_EQ(form["root"]["components"][0]["fields"]["sharedMesh"], "TestMesh/box");
    EXPECT_EQ(fields["sharedMaterials"], Json::array({"Materials/Red", nullptr}));

    Result<GameObject*> read = TemplateFile::FromJson(form);
    // Value is read only after this check, which prints the reader's error on failure.
    ASSERT_TRUE(read) << read.Error();
    auto* copy = read.Value()->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    // The path "TestMesh/box" resolves to the mesh already loaded, so the copy shares it and does
    // not own a second one.
    EXPECT_EQ(copy->mesh(), brick);
    ASSERT_EQ(copy->sharedMaterials.size(), 2u);
    EXPECT_EQ(copy->sharedMaterials[0].get(), Resources::Load<Material>("Materials/Red"));
    EXPECT_EQ(copy->sortingOrder, 2);
    EXPECT_FALSE(copy->enabled());
}

} // namespace

namespace {

TEST_F(SavedAssetsTest, ATemplateIsBuiltAgainWithFreshAssetsAfterTheyWereUnloaded) {
    // The builder asks for its mesh by path each time it runs. Capturing a mesh pointer in it
    // would hand out a mesh that may be gone after an unload.
    Resources::RegisterTemplate("Test/BrickHolder", [](GameObject& root) {
        root.AddComponent<MeshFilter>()->sharedMesh = Resources::Load<Mesh>("TestMesh/box");
    });
    const GameObject* first = Resources::Load<GameObject>("Test/BrickHolder");
    ASSERT_NE(first->GetComponent<MeshFilter>()->sharedMesh.get(), nullptr);
    // From here on the first template pointer is not touched again, as the unload may have
    // destroyed it; the second load has to deliver a complete template.
    Resources::UnloadUnusedAssets();
    const GameObject* again = Resources::Load<GameObject>("Test/BrickHolder");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetComponent<MeshFilter>()->sharedMesh.get(), nullptr); // not a mesh unloaded with the cache
}

} // namespace
