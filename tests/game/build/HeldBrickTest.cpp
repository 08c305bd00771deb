#include "tests/game/build/BuildSceneScreen.h"

#include "game/build/Building.h"
#include "game/build/SceneTown.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Game::Testing {

namespace {

// A loose brick held by the pointer over the build scene at 540x960, once the first step is open.
class HeldBrickTest : public BuildSceneScreen {
protected:
    // Grid of pointer points over the screen, in screen fractions, and how near (in screen heights)
    // to its place's guide a held brick may come before it may snap.
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr float kPlaceMargin = 0.1f;

    void SetUp() override { UseScreen(540, 960); }

    // The screen areas of the guide bricks that show a place of the ghost's kind, widened by the margin.
    std::vector<engine::Rect> PlacesOfKind(const BE::Building& ghost) const {
        const float margin = kPlaceMargin * static_cast<float>(engine::Screen::height());
        std::vector<engine::Rect> places;
        for (const auto& target : stage->pendingTargets)
            if (target && target->SameKind(ghost) && target->buildData && target->buildData->brickObject) {
                const engine::Rect area = DrawnArea(*target->buildData->brickObject);
                places.emplace_back(area.x - margin, area.y - margin, area.width + 2 * margin,
                                    area.height + 2 * margin);
            }
        return places;
    }
    // Whether the drag from `from` to `to` aims anywhere near a place.
    static bool Crosses(const engine::Vector2& from, const engine::Vector2& to,
                        const std::vector<engine::Rect>& places) {
        const engine::Vector2 lift(0.0f, BE::SceneTown::kRayLift);
        for (int step = 0; step <= 20; ++step) {
            const engine::Vector2 aim = from + (to - from) * (static_cast<float>(step) / 20.0f) + lift;
            for (const engine::Rect& place : places)
                if (place.Contains(aim)) return true;
        }
        return false;
    }
};

TEST_F(HeldBrickTest, IsDrawnUnderThePointerAndSnapsOnlyOverItsShownPlace) {
    OpenFirstStep();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(stage->pendingTargets.empty());
    engine::Ref<BE::Building> ghost = stage->pendingTargets.front();
    const std::vector<engine::Rect> places = PlacesOfKind(*ghost);
    const auto loose = [&](const engine::GameObject& o) {
        return BrickDrag::LooseOfKind(o, *stage, *ghost) != nullptr;
    };
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());

    int held = 0;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row) {
            const engine::Vector2 to(width * (0.15f + 0.7f * static_cast<float>(column) / (kColumns - 1)),
                                     height * (0.15f + 0.6f * static_cast<float>(row) / (kRows - 1)));
            probe->Invalidate();
            const auto from = probe->FindDrawn(loose);
            ASSERT_TRUE(from) << "no loose brick of its kind on top; drawn:\n" << probe->DrawnSummary();
            if (probe->At(to).overUI || Crosses(*from, to, places)) continue;
            ASSERT_TRUE(play->PressDrawnAt(*from, loose, "a loose brick"));
            engine::Ref<BE::Building> brick = stage->sceneTown->buildingSelected.get();
            ASSERT_TRUE(brick) << "the press grabbed nothing";
            play->DragTo(to);
            engine.StepSeconds(0.3);
            EXPECT_FALSE(brick->buildingTarget || brick->Landed)
                << "held at " << to.x << ", " << to.y << ", far from every shown place of its kind, it snapped";
            probe->Invalidate();
            const auto drawn = probe->FindDrawn(*brick->gameObject());
            const engine::Vector2 aim = to + engine::Vector2(0.0f, BE::SceneTown::kRayLift);
            EXPECT_TRUE(drawn && glm::length(*drawn - aim) < 0.12f * height)
                << "held at " << to.x << ", " << to.y << " the brick is "
                << (drawn ? "drawn at " + std::to_string(drawn->x) + ", " + std::to_string(drawn->y) : "not on top");
            play->Release();
            engine.StepSeconds(1.0); // it falls back into the tray
            ++held;
        }
    EXPECT_GE(held, kColumns * kRows / 3) << "too few points of the screen lie away from the places";
    // Over its place it lands.
    EXPECT_TRUE(Drags().LooseBrickOnto(*stage, *ghost));
}

} // namespace
} // namespace Game::Testing
