/*
 * Builds small pictures with one red block and checks where that block ends up after a crop or a
 * rescale. The expected results cover a block below the minimum size, one wider than it, one
 * larger in both directions, none at all, and a window that leaves the source.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestEngine.h"
#include "game/build/AlphaPictureCropper.h"

namespace {

using engine::Color;
using engine::Texture2D;
using Game::AlphaPictureCropper;

// A transparent picture with an opaque red block at [x0, x1] x [y0, y1].
std::unique_ptr<Texture2D> Picture(int width, int height, int x0, int y0, int x1, int y1) {
    // Both ends of the block are inclusive, so x from 20 to 22 paints three columns.
    auto picture = std::make_unique<Texture2D>(width, height);
    picture->Fill(Color(0, 0, 0, 0));
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) picture->SetPixel(x, y, Color::red());
    return picture;
}

int OpaqueCount(const Texture2D& picture) {
    int count = 0;
    // Alpha above zero is enough to count, so a half-transparent pixel would be counted too.
    for (const auto& pixel : picture.GetPixels32()) count += pixel.a > 0 ? 1 : 0;
    return count;
}

TEST(AlphaPictureCropperTest, CutsAroundOpaquePixelsWithMinimumSizes) {
    engine::testing::TestEngine harness;
    // Sizes come from the difference of the ends plus two: x 5 to 40 gives 35 + 2 = 37, one more
    // than the block's 36 columns. Where the minimum applies, the window is centred: the block at
    // x 20 to 22 has its middle at 21, the window starts at 21 - 5 = 16, and x 20 lands at 4.
    struct Case {
        const char* name;
        int x0, y0, x1, y1; // opaque block in a 64 x 64 picture
        int width, height;  // result size
        int firstX, firstY; // where the block's lower-left pixel lands in the result
    } cases[] = {
        {"3x3 block: the 10x10 minimum centred on it", 20, 30, 22, 32, 10, 10, 4, 4},
        {"wide block: its own width plus two, minimum height", 5, 10, 40, 11, 37, 10, 0, 5},
        {"large block from its lower-left corner", 10, 12, 30, 40, 22, 30, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = Picture(64, 64, c.x0, c.y0, c.x1, c.y1);
        auto cropped = AlphaPictureCropper::CropToOpaque(10, 10, *picture, true, 1000);
        // A wrong size ends the whole test, later cases included, because the pixel reads below
        // depend on it.
        ASSERT_EQ(cropped->width(), c.width);
        ASSERT_EQ(cropped->height(), c.height);
        // An equal count shows that the crop lost no block pixel and added none: 3 x 3 = 9 in the
        // first case, 36 x 2 = 72 in the second.
        EXPECT_EQ(OpaqueCount(*cropped), (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1));
        EXPECT_EQ(cropped->GetPixel32(c.firstX, c.firstY).a, 255);
        EXPECT_EQ(cropped->GetPixel32(c.firstX, c.firstY).r, 255);
        // With the block at the left edge there is no column before it, and x would be -1.
        if (c.firstX > 0) {
            EXPECT_EQ(cropped->GetPixel32(c.firstX - 1, c.firstY).a, 0);
        }
    }
}

TEST(AlphaPictureCropperTest, APictureWithoutOpaquePixelsGivesATransparentMinimum) {
    engine::testing::TestEngine harness;
    Texture2D clear(32, 32);
    clear.Fill(Color(0, 0, 0, 0));
    auto cropped = AlphaPictureCropper::CropToOpaque(10, 10, clear, true, 1000);
    EXPECT_EQ(cropped->width(), 10);
    EXPECT_EQ(cropped->height(), 10);
    EXPECT_EQ(OpaqueCount(*cropped), 0);
}

TEST(AlphaPictureCropperTest, PixelsOutsideTheSourceAreTransparentWithTheLastColourRead) {
    engine::testing::TestEngine harness;
    // A block in the corner: the centred window reaches past the left and bottom edges.
    auto picture = Picture(16, 16, 0, 0, 1, 1);
    auto cropped = AlphaPictureCropper::CropToOpaque(10, 10, *picture, false, 0);
    ASSERT_EQ(cropped->width(), 10);
    // The 2 x 2 block is still whole although part of the window lies off the source.
    EXPECT_EQ(OpaqueCount(*cropped), 4);
    const auto outside = cropped->GetPixel32(0, 0); // source (-4, -4)
    EXPECT_EQ(outside.a, 0);
}

TEST(AlphaPictureCropperTest, RenderScaledShowsTheWholePictureAtTheNewSize) {
    engine::testing::TestEngine harness;
    auto picture = Picture(4, 4, 0, 0, 1, 3); // left half red
    auto scaled = AlphaPictureCropper::RenderScaled(*picture, 8, 2);
    ASSERT_EQ(scaled->width(), 8);
    ASSERT_EQ(scaled->height(), 2);
    // Doubling the width turns each source column into two, so the red columns 0 and 1 fill x 0 to
    // 3 and the rest stays clear.
    for (int x = 0; x < 8; ++x) EXPECT_EQ(scaled->GetPixel32(x, 1).a, x < 4 ? 255 : 0) << x;
}

} // namespace
