/*
 * Checks the page curl as plain vertex data, with no drawing. Curled feeds a flat quad through
 * ModifyMesh at a given progress, and Shown keeps the vertices that are not fully transparent,
 * since hidden parts stay in the mesh with alpha 0. The tests compare the extent and colours of
 * what is left, and the last one lets BookFlipView drive the progress over time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"
#include "game/build/BookFlipView.h"
#include "game/build/PageCurl.h"

#include <algorithm>

namespace Game {
namespace {

using engine::ui::UIVertex;
using engine::ui::VertexHelper;

constexpr float kWidth = 100.0f;

// A page image with its curl, and the flat quad its image would draw.
class PageCurlTest : public ::testing::Test {
protected:
    PageCurlTest() {
        engine::GameObject* page = engine::GameObject::Create("Page");
        page->AddComponent<engine::ui::Image>();
        curl = page->AddComponent<PageCurl>();
    }
    std::vector<UIVertex> Curled(float progress) {
        VertexHelper mesh;
        UIVertex corners[4];
        // The corners run from the bottom left up and round to the bottom right, with the spine at
        // x = 0 and the free edge at x = 100.
        const engine::Vector2 at[4] = {{0, 0}, {0, 50}, {kWidth, 50}, {kWidth, 0}};
        for (int i = 0; i < 4; ++i) corners[i].position = {at[i].x, at[i].y, 0.0f};
        mesh.AddQuad(corners);
        curl->SetProgress(progress);
        curl->ModifyMesh(mesh);
        return mesh.vertices();
    }
    static std::vector<UIVertex> Shown(const std::vector<UIVertex>& mesh) {
        std::vector<UIVertex> shown;
        std::copy_if(mesh.begin(), mesh.end(), std::back_inserter(shown),
                     [](const UIVertex& v) { return v.color.a > 0; });
        return shown;
    }

    engine::testing::TestEngine harness;
    PageCurl* curl = nullptr;
};

// One quad is stored as two triangles of three vertices each, so six means the mesh was not split
// into columns.
TEST_F(PageCurlTest, AtRestThePageIsTheImagesOwnQuad) { EXPECT_EQ(Curled(0.0f).size(), 6u); }

TEST_F(PageCurlTest, MidTurnThePageRollsOverTheFoldAndLiesOnItsBackLeftOfIt) {
    const auto mesh = Curled(0.5f);
    // Each column is a quad with its own six vertices; none are shared between neighbours.
    EXPECT_EQ(mesh.size(), static_cast<std::size_t>(curl->columns) * 6);
    const auto shown = Shown(mesh);
    ASSERT_FALSE(shown.empty());
    // Both start at the opposite end of the range, so the first shown vertex can replace them.
    float leftmost = kWidth, rightmost = 0.0f;
    bool back = false;
    // Converted to the vertices' own byte format, so the channels can be compared exactly; alpha
    // is left out.
    const engine::Color32 backColour = engine::Color32::From(curl->backColor);
    for (const UIVertex& v : shown) {
        leftmost = std::min(leftmost, v.position.x);
        rightmost = std::max(rightmost, v.position.x);
        back = back || (v.color.r == backColour.r && v.color.g == backColour.g && v.color.b == backColour.b);
        EXPECT_GE(v.position.x, 0.0f) << "nothing lies beyond the spine";
    }
    EXPECT_LT(rightmost, kWidth * 0.75f) << "the right edge has come over";
    EXPECT_LT(leftmost, kWidth * 0.5f);
    EXPECT_TRUE(back) << "the page shows its back";
}

TEST_F(PageCurlTest, ThePageTurnsFurtherAsProgressGrowsAndIsGoneAtTheEnd) {
    // Starts at the full width, so even the first step, at 0.2, must have drawn the right edge in.
    float previous = kWidth;
    for (float progress : {0.2f, 0.4f, 0.6f, 0.8f}) {
        float rightmost = 0.0f;
        for (const UIVertex& v : Shown(Curled(progress))) rightmost = std::max(rightmost, v.position.x);
        EXPECT_LT(rightmost, previous) << progress;
        previous = rightmost;
    }
    EXPECT_TRUE(Shown(Curled(1.0f)).empty());
}

TEST_F(PageCurlTest, ABookTurnCurlsThePageOverItsTimeAndLaysItFlatAtTheEnd) {
    auto* book = curl->gameObject()->AddComponent<BookFlipView>();
    book->page = curl;
    bool done = false;
    book->TurnPage(1.0f, [&done] { done = true; });
    harness.StepSeconds(0.5);
    // Half of a one-second turn gives about 0.5; the tolerance allows for whole frames.
    EXPECT_NEAR(curl->progress, 0.5f, 0.05f);
    EXPECT_FALSE(done);
    // Makes 1.1 seconds in all, just past the end of the turn.
    harness.StepSeconds(0.6);
    EXPECT_TRUE(done);
    // Progress is back at 0, where the page draws its plain quad again.
    EXPECT_EQ(curl->progress, 0.0f);
}

} // namespace
} // namespace Game
