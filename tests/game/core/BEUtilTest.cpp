#include "game/core/cipher/BEUtil.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Base64.h"

#include <gtest/gtest.h>

namespace BE {
namespace {

TEST(BEUtilTest, KitCipherRoundTripAndBlockSize) {
    const auto cipher = BEUtil::Encrypt("0123456789abcdef");  // 16 bytes: a full padding block follows
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(cipher.Value().size(), 44u);
    EXPECT_EQ(BEUtil::Decrypt(cipher.Value()).Value(), "0123456789abcdef");
    const auto xml = BEUtil::Encrypt("<Brick id=\"3\"/>");
    EXPECT_EQ(BEUtil::Decrypt(xml.Value()).Value(), "<Brick id=\"3\"/>");
}

TEST(BEUtilTest, KitCipherFailuresReachTheCaller) {
    EXPECT_FALSE(BEUtil::Decrypt("***"));
    EXPECT_FALSE(BEUtil::Decrypt("AAAAAAAAAAAAAAAAAAAAAA=="));  // 16 bytes that do not unpad under the kit key
}

TEST(BEUtilTest, GetObjectDescendsDirectChildren) {
    engine::GameObject* town = engine::GameObject::Create("KitTown");
    engine::GameObject* street = engine::GameObject::Create("Street", town->transform());
    engine::GameObject* house = engine::GameObject::Create("House", street->transform());
    EXPECT_EQ(BEUtil::GetObject("KitTown/Street/House"), house);
    EXPECT_EQ(BEUtil::GetObject(town, ""), town);
    EXPECT_EQ(BEUtil::GetObject(town, "Street/House"), house);
    EXPECT_THROW(BEUtil::GetObject("KitTown/House"), std::out_of_range);  // not a direct child
    EXPECT_EQ(BEUtil::GetObject("KitTown//Street"), street);  // an empty segment stays on the object
    engine::Object::DestroyImmediate(town);
}

TEST(BEUtilTest, DocumentsPathPerPlatform) {
    engine::Application::SetStreamingAssetsPath("/app/Game_Data/StreamingAssets");
    engine::Application::SetPersistentDataPath("/data/user/brickyard/files");
    struct Case { engine::RuntimePlatform platform; const char* expected; };
    const Case cases[] = {
        {engine::RuntimePlatform::LinuxPlayer, "/app/Game_Data/town.xml"},
        {engine::RuntimePlatform::Android, "/data/user/brickyard/town.xml"},
        {engine::RuntimePlatform::IPhonePlayer, "/app/Game_Data/Documents/town.xml"},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(BEUtil::pathForDocumentsFile("town.xml"), c.expected);
        EXPECT_EQ(BEUtil::pathForDocumentsFile("/abs/town.xml"), "/abs/town.xml");
    }
    engine::Application::ResetToDefaults();
}

} // namespace
} // namespace BE
