/*
 * Covers pixel access, PNG encoding and decoding, and loading images as textures and sprites by
 * path. Row 0 of a texture is its bottom row while a PNG begins with the top one, so the encoder
 * and the decoder both turn the picture over. The resource test writes its files into a temporary
 * content directory, redirects the global setting to it and restores the old value at the end.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestEngine.h"

#include "engine/render/PngCodec.h"
#include "engine/render/Texture2D.h"

namespace rendertest {
namespace {

using namespace engine;

TEST(TextureTest, PixelsClampOnReadAndIgnoreWritesOutside) {
    Texture2D texture(3, 2);
    texture.SetPixel(2, 1, Color::red());
    // A write that clamped like the reads do would land on (2, 1) and turn the red pixel green.
    texture.SetPixel(5, 5, Color::green());
    EXPECT_EQ(texture.GetPixel(2, 1), Color::red());
    EXPECT_EQ(texture.GetPixel(9, 9), Color::red()); // clamped to the corner
    EXPECT_EQ(texture.GetPixel(0, 0), Color::clear());
    // A 3x2 texture takes 6 pixels; an array of 5 is refused.
    EXPECT_FALSE(texture.SetPixels32(std::vector<Color32>(5)));
}

TEST(TextureTest, PngKeepsPixelsAndPutsTheTopRowFirst) {
    Texture2D texture(4, 3);
    texture.Fill(Color(0, 0, 0, 1));
    texture.SetPixel(0, 2, Color::red()); // top-left in texture coordinates
    // The half-transparent corner shows that alpha survives as well; it is compared through the
    // full pixel arrays at the end.
    texture.SetPixel(3, 0, Color(0, 1, 0, 0.5f));
    const auto png = texture.EncodeToPNG();
    ASSERT_FALSE(png.empty());

    int width = 0, height = 0, channels = 0;
    // Decodes with stb directly, so the row order is checked without relying on LoadImage. The
    // final 4 asks for RGBA whatever the file holds, which makes raw[0] and raw[1] the red and
    // green of the first pixel.
    unsigned char* raw = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 3);
    EXPECT_EQ(raw[0], 255); // first pixel of the file is the red top-left one
    EXPECT_EQ(raw[1], 0);
    stbi_image_free(raw);

    // Starts at 1x1, so the match below also shows that LoadImage takes on the size of the
    // picture.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.GetPixels32(), texture.GetPixels32());
}

TEST(TextureTest, BadImageDataLeavesTheTextureUnchanged) {
    Texture2D texture(2, 2);
    texture.Fill(Color::blue());
    // The version must stay the same too, since a failed load changes no pixels.
    const auto version = texture.version();
    // Three ways to fail: no data, bytes that are no image, and a start like a PNG signature that
    // then breaks off.
    for (const std::vector<std::uint8_t>& bytes : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 2, 3, 4},
                                                   std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 0, 0}}) {
        EXPECT_FALSE(texture.LoadImage(bytes));
    }
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.GetPixel(1, 1), Color::blue());
    EXPECT_EQ(texture.version(), version);
    EXPECT_EQ(Texture2D::LoadFile("/nonexistent/picture.png"), nullptr);
}

} // namespace
} // namespace rendertest

namespace rendertest {
namespace {

TEST(TextureTest, ResourcesLoadImageFilesAsTexturesAndSprites) {
    engine::testing::TestEngine harness;
    const std::string content = harness.dataPath() + "/content";
    std::filesystem::create_directories(content + "/Resources/Textures");
    Texture2D picture(3, 2);
    picture.Fill(Color::green());
    const auto png = picture.EncodeToPNG();
    std::ofstream(content + "/Resources/Textures/Icon.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const std::string previous = Resources::contentDirectory();
    Resources::SetContentDirectory(content);

    auto* texture = Resources::Load<Texture2D>("Textures/Icon");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->name, "Icon");
    EXPECT_EQ(texture->GetPixel(2, 1), Color::green());
    // The same path loaded as another type: the sprite wraps the texture already loaded and by
    // default covers all of its 3x2 pixels.
    auto* sprite = Resources::Load<Sprite>("Textures/Icon");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 2));
    EXPECT_EQ(sprite->border(), Vector4(0.0f));
    EXPECT_EQ(Resources::Load<Texture2D>("Textures/Missing"), nullptr);

    // A meta file beside the image gives the sprite its nine-slice border; a broken one gives none.
    std::filesystem::copy_file(content + "/Resources/Textures/Icon.png", content + "/Resources/Textures/Skin.png");
    std::filesystem::copy_file(content + "/Resources/Textures/Icon.png", content + "/Resources/Textures/Torn.png");
    // Written before the first load of this sprite, because the border is taken from the meta file
    // when the sprite is loaded.
    std::ofstream(content + "/Resources/Textures/Skin.png.meta") << "border 1 0 2 1\n";
    // The first number is valid, yet the border is expected to be all zero: a line that cannot be
    // read in full is dropped as a whole.
    std::ofstream(content + "/Resources/Textures/Torn.png.meta") << "border 1 x\n";
    EXPECT_EQ(Resources::Load<Sprite>("Textures/Skin")->border(), Vector4(1, 0, 2, 1));
    EXPECT_EQ(Resources::Load<Sprite>("Textures/Torn")->border(), Vector4(0.0f));
    Resources::SetContentDirectory(previous);
}

} // namespace
} // namespace rendertest
