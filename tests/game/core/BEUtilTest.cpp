/*
 * Covers text encryption with the kit key, finding objects by a slash-separated path, building a
 * document path for each platform and colouring the materials of an object. The cipher calls
 * return a result that holds a value or an error, while the object and colour helpers throw on bad
 * input. Scene objects and application paths outlive a single test, so the tests destroy or reset
 * what they set up.
 */
#include "game/core/cipher/BEUtil.h"
#include "brickyard/ContentDir.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace BE {
namespace {

TEST(BEUtilTest, KitCipherRoundTripAndBlockSize) {
    const auto cipher = BEUtil::Encrypt("0123456789abcdef"); // 16 bytes: a full padding block follows
    ASSERT_TRUE(cipher) << cipher.Error();
    // 16 bytes of text and 16 of padding make 32. Base64 writes 4 characters for each 3 bytes
    // begun, so 11 groups give 44.
    EXPECT_EQ(cipher.Value().size(), 44u);
    EXPECT_EQ(BEUtil::Decrypt(cipher.Value()).Value(), "0123456789abcdef");
    // 15 bytes, one short of a block, so here the padding just fills up the block.
    const auto xml = BEUtil::Encrypt("<Brick id=\"3\"/>");
    EXPECT_EQ(BEUtil::Decrypt(xml.Value()).Value(), "<Brick id=\"3\"/>");
}

TEST(BEUtilTest, KitCipherFailuresReachTheCaller) {
    // This is not Base64 and fails while decoding, whereas the next input decodes and fails later.
    // Both failures come back as a result, not as an exception.
    EXPECT_FALSE(BEUtil::Decrypt("***"));
    EXPECT_FALSE(BEUtil::Decrypt("AAAAAAAAAAAAAAAAAAAAAA==")); // 16 bytes that do not unpad under the kit key
}

TEST(BEUtilTest, GetObjectDescendsDirectChildren) {
    engine::GameObject* town = engine::GameObject::Create("KitTown");
    engine::GameObject* street = engine::GameObject::Create("Street", town->transform());
    engine::GameObject* house = engine::GameObject::Create("House", street->transform());
    // Without a start object the first segment names the root; with one, the path is relative to
    // it and an empty path gives the object itself.
    EXPECT_EQ(BEUtil::GetObject("KitTown/Street/House"), house);
    EXPECT_EQ(BEUtil::GetObject(town, ""), town);
    EXPECT_EQ(BEUtil::GetObject(town, "Street/House"), house);
    EXPECT_THROW(BEUtil::GetObject("KitTown/House"), std::out_of_range); // not a direct child
    EXPECT_EQ(BEUtil::GetObject("KitTown//Street"), street);             // an empty segment stays on the object
    engine::Object::DestroyImmediate(town);
}

TEST(BEUtilTest, DocumentsPathPerPlatform) {
    // Set to a folder that no expected path contains, so using it by mistake would show.
    engine::Application::SetStreamingAssetsPath("/elsewhere/StreamingAssets");
    engine::Application::SetPersistentDataPath("/data/user/brickyard/files");
    struct Case {
        engine::RuntimePlatform platform;
        const char* dataPath;
        const char* expected;
    };
    // Linux takes the folder above the data path. Android ignores the data path and takes the
    // folder above the persistent path, dropping "files". The iPhone goes up two folders, past
    // Data and Game.app, and adds Documents.
    const Case cases[] = {
        {engine::RuntimePlatform::LinuxPlayer, "/opt/brickyard/Game_Data", "/opt/brickyard/town.xml"},
        {engine::RuntimePlatform::Android, "/data/app/brickyard.apk", "/data/user/brickyard/town.xml"},
        {engine::RuntimePlatform::IPhonePlayer, "/var/Bundle/ID/Game.app/Data", "/var/Bundle/ID/Documents/town.xml"},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        engine::Application::SetDataPath(c.dataPath);
        EXPECT_EQ(BEUtil::pathForDocumentsFile("town.xml"), c.expected);
        // An absolute name comes back unchanged on all three platforms.
        EXPECT_EQ(BEUtil::pathForDocumentsFile("/abs/town.xml"), "/abs/town.xml");
    }
    engine::Application::ResetToDefaults();
}

TEST(BEUtilTest, DataFolderDefaultsToTheContentFolder) {
    engine::Application::ResetToDefaults();
    EXPECT_EQ(engine::Application::dataPath(), BRICKYARD_CONTENT_DIR);
    EXPECT_EQ(BEUtil::pathForDocumentsFile("town.xml"),
              (std::filesystem::path(BRICKYARD_CONTENT_DIR).parent_path() / "town.xml").string());
}

class BEUtilColor : public ::testing::Test {
protected:
    void SetUp() override {
        object = engine::GameObject::Create("Roof");
        renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->sharedMaterials = {&first, &second};
    }
    // The renderer holds the addresses of `first` and `second`. `TearDown` runs before the
    // fixture's members are destroyed, so the renderer goes before the materials do.
    void TearDown() override { engine::Object::DestroyImmediate(object); }

    engine::Material first{"Standard"};
    engine::Material second{"Standard"};
    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(BEUtilColor, MainColourOfEveryMaterial) {
    BEUtil::SetObjectColor(object, 0.25f, 0.5f, 0.75f, 1.0f);
    for (const engine::Material* material : {&first, &second}) {
        EXPECT_EQ(material->color, engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
        // The main colour and named colours are separate: setting one must leave the other as it
        // was, here absent and in the next test white.
        EXPECT_FALSE(material->HasProperty("_EmissionColor"));
    }
}

TEST_F(BEUtilColor, NamedColourOfEveryMaterial) {
    BEUtil::SetObjectColor(object, "_EmissionColor", 1.0f, 0.0f, 0.0f, 0.5f);
    for (const engine::Material* material : {&first, &second}) {
        EXPECT_EQ(material->GetColor("_EmissionColor"), engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
        EXPECT_EQ(material->color, engine::Color::white());
    }
}

TEST_F(BEUtilColor, MissingObjectDoesNothingAndMissingRendererFails) {
    // A null object is skipped quietly, but an object without a renderer counts as a caller's
    // mistake and throws.
    BEUtil::SetObjectColor(nullptr, 0.0f, 0.0f, 0.0f, 0.0f);
    BEUtil::SetObjectColor(nullptr, "_Color", 0.0f, 0.0f, 0.0f, 0.0f);
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    EXPECT_THROW(BEUtil::SetObjectColor(bare, 0.0f, 0.0f, 0.0f, 0.0f), std::invalid_argument);
    engine::Object::DestroyImmediate(bare);
}

} // namespace
} // namespace BE
