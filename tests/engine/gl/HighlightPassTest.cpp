#include "GlFixture.h"

#include "engine/render/HighlightEffect.h"

namespace gltest {
namespace {

class HighlightPassTest : public GlFixture {
protected:
    // White pixels along the middle row.
    static int WhiteAcross(const Texture2D& shot) {
        const int row = shot.height() / 2;
        int count = 0;
        for (int x = 0; x < shot.width(); ++x)
            if (PixelNear(shot.GetPixel32(x, row), {255, 255, 255, 255}, 2)) ++count;
        return count;
    }
};

TEST_F(HighlightPassTest, AHighlightedMeshLeftOutOfThePassShowsOnlyAWhiteRing) {
    MakeCamera("Camera", true, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    MeshRenderer* square = MakeQuad("Square", {0, 0, 0}, {1, 1}, &red);
    const Color32 blue{0, 0, 255, 255};
    auto shot = Frame();
    EXPECT_FALSE(PixelNear(shot->GetPixel32(kScreen / 2, kScreen / 2), blue)) << "drawn solid";
    EXPECT_EQ(WhiteAcross(*shot), 0);

    square->renderingLayerMask = 0;
    auto* highlight = square->gameObject()->AddComponent<HighlightEffect>();
    highlight->highlighted = true;
    highlight->outlineColor = Color::white();
    highlight->outlineWidth = 2.0f; // two hundredths of the picture's height on each side
    shot = Frame();
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kScreen / 2, kScreen / 2), blue)) << "the inside shows what is behind";
    const int ring = WhiteAcross(*shot);
    EXPECT_NEAR(ring, 2 * 2 * kScreen / 100, 3) << "a ring on both sides of the square";
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kScreen / 2 - 32 - 1, kScreen / 2), {255, 255, 255, 255}, 2));

    highlight->outlineWidth = 4.0f;
    EXPECT_NEAR(WhiteAcross(*Frame()), 2 * 4 * kScreen / 100, 3);

    highlight->highlighted = false;
    shot = Frame();
    EXPECT_EQ(WhiteAcross(*shot), 0);
    EXPECT_TRUE(PixelNear(shot->GetPixel32(kScreen / 2, kScreen / 2), blue)) << "left out of the pass";
}

// A width in pixels: the ring around a square seen in perspective keeps its thickness on both sides
// whether the square is near or far, while the square itself shrinks.
TEST_F(HighlightPassTest, AWidthInPixelsKeepsTheRingThatThickAtEveryDistance) {
    MakeCamera("Camera", false, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    MeshRenderer* square = MakeQuad("Square", {0, 0, 0}, {1, 1}, &red);
    auto* highlight = square->gameObject()->AddComponent<HighlightEffect>();
    highlight->highlighted = true;
    highlight->widthInPixels = true;
    highlight->outlineWidth = 5.0f;
    for (const float z : {-6.0f, 0.0f, 20.0f}) {
        SCOPED_TRACE(z);
        square->transform()->SetPosition({0, 0, z});
        EXPECT_NEAR(WhiteAcross(*Frame()), 2 * 5, 2);
    }
}

// Two touching squares below one effect: with outlineChildren they get one ring around both, with
// no ring along the seam between them; without it the effect's own object has no mesh to ring.
TEST_F(HighlightPassTest, OutlineChildrenRingsEveryMeshBelowAsOne) {
    MakeCamera("Camera", true, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    GameObject* model = GameObject::Create("Model");
    for (float x : {-0.25f, 0.25f}) {
        MeshRenderer* half = MakeQuad("Half", {x, 0, 0}, {0.5f, 1}, &red);
        half->transform()->SetParent(model->transform(), true);
        half->renderingLayerMask = 0;
    }
    auto* highlight = model->AddComponent<HighlightEffect>();
    highlight->highlighted = true;
    highlight->outlineWidth = 2.0f;
    for (bool children : {false, true}) {
        SCOPED_TRACE(children);
        highlight->outlineChildren = children;
        auto shot = Frame();
        EXPECT_NEAR(WhiteAcross(*shot), children ? 2 * 2 * kScreen / 100 : 0, 3);
        EXPECT_FALSE(PixelNear(shot->GetPixel32(kScreen / 2, kScreen / 2), {255, 255, 255, 255}, 2)) << "no seam ring";
    }
}

// A ringed square behind a wider grey wall nearer the camera: the ring is hidden by the wall unless
// it is drawn on top.
TEST_F(HighlightPassTest, AlwaysOnTopDrawsTheRingThroughWhatLiesInFront) {
    MakeCamera("Camera", true, Color(0, 0, 1, 1));
    Material red("Standard");
    red.color = Color::red();
    Material grey("Unlit/Color");
    grey.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    MeshRenderer* square = MakeQuad("Square", {0, 0, 0}, {1, 1}, &red);
    MakeQuad("Wall", {0, 0, -1}, {1.8f, 1.8f}, &grey);
    auto* highlight = square->gameObject()->AddComponent<HighlightEffect>();
    highlight->highlighted = true;
    highlight->outlineWidth = 2.0f;
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop);
        highlight->alwaysOnTop = onTop;
        EXPECT_NEAR(WhiteAcross(*Frame()), onTop ? 2 * 2 * kScreen / 100 : 0, 3);
    }
}

} // namespace
} // namespace gltest
