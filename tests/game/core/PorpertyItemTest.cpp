/*
 * Runs scores through PorpertyItem::Init and checks the label, the grade letter and the slider's
 * range and value. Each score gets a freshly built item, so a range set for one case can't carry
 * over into the next.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestEngine.h"
#include "game/core/widgets/PorpertyItem.h"

namespace Game::UI {
namespace {

struct GradeCase {
    int score;
    const char* letter; // empty: no grade
    // The range expected on the slider: the ends of the score's band, or 0 to 1 when there is no
    // grade.
    float minimum;
    float maximum;
};

TEST(PorpertyItemTest, GradesOnlyScoresInsideABand) {
    engine::testing::TestEngine harness;
    // Bands include both ends: 40 to 50 is C, 80 to 100 is B and 136 to 170 is A. The scores 39
    // and 171 lie just outside, and 60 falls in the gap between C and B.
    const GradeCase cases[] = {{60, "", 0, 1},       {50, "C", 40, 50},    {40, "C", 40, 50},
                               {39, "", 0, 1},       {80, "B", 80, 100},   {100, "B", 80, 100},
                               {136, "A", 136, 170}, {170, "A", 136, 170}, {171, "", 0, 1}};
    for (const GradeCase& c : cases) {
        engine::GameObject* object = engine::GameObject::Create("Bar");
        auto* item = object->AddComponent<PorpertyItem>();
        item->porpertyText = engine::GameObject::Create("Name", object->transform())->AddComponent<engine::ui::Text>();
        item->levelText = engine::GameObject::Create("Level", object->transform())->AddComponent<engine::ui::Text>();
        item->scoreSlider =
            engine::GameObject::Create("Slider", object->transform())->AddComponent<engine::ui::Slider>();
        item->Init("Speed", c.score);
        SCOPED_TRACE(c.score);
        EXPECT_EQ(item->porpertyText->text(), "Speed");
        EXPECT_EQ(item->levelText->text(), c.letter);
        EXPECT_FLOAT_EQ(item->scoreSlider->minValue, c.minimum);
        EXPECT_FLOAT_EQ(item->scoreSlider->maxValue, c.maximum);
        // The slider's value is compared just for graded scores; for the others the range alone is
        // checked.
        if (*c.letter) {
            EXPECT_FLOAT_EQ(item->scoreSlider->value(), static_cast<float>(c.score));
        }
    }
}

} // namespace
} // namespace Game::UI
