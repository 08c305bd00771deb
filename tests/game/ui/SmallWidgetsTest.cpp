/*
 * Builds small widget trees in code, advances a simulated engine by fixed frame times and reads
 * the widgets' state back. Each test starts from a 400 by 400 screen with one canvas and hangs its
 * own rects below it. Timed effects such as rolling numbers, scrolling, fades and blur are checked
 * at chosen sums of step count times frame time, so changing a step changes which phase of the
 * effect is observed. Log output serves as evidence where a component gives up or reports a
 * computed value.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/render/Shader.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/window/UIScreenBlur.h"
#include "game/ui/CenteredHelper.h"
#include "game/ui/DamageShake.h"
#include "game/ui/IndexItemUI.h"
#include "game/ui/NumberRollText.h"
#include "game/ui/ScrollViewNevigation.h"
#include "game/ui/UIGrayUtil.h"

namespace Game {
namespace {

class SmallWidgetsTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the engine already exists when the screen
    // and the first objects are set up.
    SmallWidgetsTest() {
        engine::Screen::SetResolution(400, 400, false);
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        canvas = root->AddComponent<engine::ui::Canvas>();
    }
    // A null parent means the canvas itself. Position and size are written before the caller can
    // change anchors or pivot, so a test that changes those sets the anchored position again
    // afterwards.
    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                    engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }

    // Declared first so that it is constructed before anything that uses the engine and destroyed
    // last.
    engine::testing::TestEngine harness;
    engine::ui::Canvas* canvas = nullptr;
};

// Right after RollTo the text is empty rather than "0", which is why the expected list begins with
// an empty string.
TEST_F(SmallWidgetsTest, NumberRollCountsUpFromTheShownValueAndEndsOnTheTarget) {
    auto* text = MakeRect("Count", nullptr, {0, 0}, {100, 40})->gameObject()->AddComponent<engine::ui::Text>();
    text->SetText("0");
    NumberRollText roll(text, 1.0f);
    std::vector<std::string> shown;
    harness.Step(1, 0.05f); // a frame time to start from
    roll.RollTo(5);
    shown.push_back(text->text());
    // 25 steps of 0.05 s make 1.25 s, a little more than the 1 s duration, so the roll has ended
    // when the list is compared.
    for (int i = 0; i < 25; ++i) {
        harness.Step(1, 0.05f);
        // Only changes are recorded, so several frames on one number give one entry, while a
        // skipped or backward number would still break the comparison.
        if (shown.back() != text->text()) shown.push_back(text->text());
    }
    const std::vector<std::string> expected{"", "1", "2", "3", "4", "5"};
    EXPECT_EQ(shown, expected);
    // A text that holds no integer is left alone.
    text->SetText("five");
    roll.RollTo(9);
    // Two seconds is twice the roll's duration, so a roll that had wrongly started would have
    // changed the text by now.
    harness.Step(20, 0.1f);
    EXPECT_EQ(text->text(), "five");
}

TEST_F(SmallWidgetsTest, NavigationCentresTheItemAndPulsesItsFirstChild) {
    engine::RectTransform* view = MakeRect("View", nullptr, {0, 0}, {200, 100});
    auto* scroll = view->gameObject()->AddComponent<engine::ui::ScrollRect>();
    scroll->vertical = false;
    engine::RectTransform* viewport = MakeRect("Viewport", view, {0, 0}, {200, 100});
    engine::RectTransform* content = MakeRect("Content", viewport, {0, 0}, {1000, 100});
    // With anchors and pivot on the left edge, an anchored x of 0 lines the content's left edge up
    // with the viewport's, which is normalized position 0.
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0}); // the left edge shows
    scroll->content = content;
    scroll->viewport = viewport;
    engine::RectTransform* item = MakeRect("Item", content, {0, 0}, {100, 100});
    item->SetAnchorMin({0, 0.5f});
    item->SetAnchorMax({0, 0.5f});
    item->SetAnchoredPosition({650, 0}); // its centre 650 from the content's left edge
    engine::RectTransform* badge = MakeRect("Badge", item, {0, 0}, {10, 10});
    auto* navigation = view->gameObject()->AddComponent<ScrollViewNevigation>();
    // The test never assigns viewport or content on the navigation component. Init takes them from
    // the scroll rect on the same object.
    navigation->Init();
    ASSERT_EQ(navigation->viewport.get(), viewport);
    ASSERT_EQ(navigation->content.get(), content);
    // Brings the layout up to date before any position is read from it.
    engine::ui::UISystem::UpdateLayout();
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-4f);
    // Centred: the content moves 550 of its 800 of room.
    EXPECT_NEAR(navigation->CentredPosition(*item).x, 550.0f / 800.0f, 1e-4f);
    // The logged value is 550 / 800 = 0.6875, written with two decimals as 0.69. The 550 comes
    // from the item's centre at 650 minus half the 200 wide viewport.
    navigation->Nevigate(item);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Log, "newNormalizedPosition (0.69, "));
    harness.Step(50, 0.02f); // 0.8 s of scrolling and a bit of the pulse
    EXPECT_NEAR(scroll->normalizedPosition().x, 550.0f / 800.0f, 1e-3f);
    EXPECT_GT(badge->localScale().x, 1.0f);
    // Another 0.6 s lets the pulse finish, so the first child is back at its normal scale.
    harness.Step(30, 0.02f);
    EXPECT_NEAR(badge->localScale().x, 1.0f, 1e-3f);
    // An item beyond the end clamps; content that fits keeps its position.
    item->SetAnchoredPosition({990, 0});
    // Centring would need 990 - 100 = 890 units of movement, but there are only 800, so the ratio
    // of about 1.11 is held at 1.
    EXPECT_FLOAT_EQ(navigation->CentredPosition(*item).x, 1.0f);
    // The content is now as wide as the viewport, leaving 0 units of room to divide by, so the
    // current position is returned instead.
    content->SetSizeDelta({200, 100});
    EXPECT_FLOAT_EQ(navigation->CentredPosition(*item).x, scroll->normalizedPosition().x);
}

// An alpha argument replaces only the alpha, and without one the colour is kept, as the red image
// shows. Clearing drops the material but leaves alpha at 0.5, so a caller that dimmed an image has
// to restore its alpha itself.
TEST_F(SmallWidgetsTest, GreyUsesOneSharedMaterialAndClearsOnlyTheMaterial) {
    auto* first = MakeRect("A", nullptr, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ui::Image>();
    auto* second = MakeRect("B", nullptr, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ui::Image>();
    second->color = engine::Color(1, 0, 0, 1);
    UIGrayUtil::SetGray(first, 0.5f);
    UIGrayUtil::SetGray(second);
    ASSERT_TRUE(first->material);
    EXPECT_EQ(first->material->shader, engine::Shader::kUiGray);
    // Compares addresses: both images must point to one material object, not to two equal ones.
    EXPECT_EQ(first->material.get(), second->material.get());
    EXPECT_EQ(first->color, engine::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(second->color, engine::Color(1, 0, 0, 1));
    UIGrayUtil::ClearGray(first);
    EXPECT_FALSE(first->material);
    EXPECT_EQ(first->color, engine::Color(1, 1, 1, 0.5f));
}

// The material depends on the shader being found, but the alpha change does not, so the label
// still dims to 0.25 and the missing shader shows up only in the log.
TEST_F(SmallWidgetsTest, WithoutTheGreyShaderOnlyTheColourChanges) {
    engine::Shader::SetRemoved(engine::Shader::kUiGray, true);
    auto* label = MakeRect("L", nullptr, {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ui::Text>();
    UIGrayUtil::SetGrayText(label, 0.25f);
    EXPECT_FALSE(label->material);
    EXPECT_EQ(label->color, engine::Color(1, 1, 1, 0.25f));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Log, "null"));
}

TEST_F(SmallWidgetsTest, ScreenBlurHidesItsImagesCapturesAtTheEndOfTheFrameAndThenReports) {
    engine::GameObject* window = MakeRect("Window", nullptr, {0, 0}, {400, 400})->gameObject();
    // AddTo also supplies the raw image, which is read below without being assigned here.
    UIScreenBlur* blur = UIScreenBlur::AddTo(*window);
    auto* frame =
        MakeRect("Frame", window->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ui::Image>();
    blur->image = frame;
    int finished = 0;
    // Set before the first step because the component looks at it when it starts.
    blur->isBlur = true;
    blur->onBlurFinished = [&] { ++finished; };
    harness.Step(); // starts: hidden, then captured at the end of the frame
    EXPECT_FALSE(blur->rawImage->gameObject()->activeSelf());
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    ASSERT_TRUE(blur->capturedTexture());
    EXPECT_EQ(blur->rawImage->texture.get(), blur->capturedTexture());
    // The capture is as wide as the 400 pixel screen.
    EXPECT_EQ(blur->capturedTexture()->width(), 400);
    harness.Step(); // shown again at the end of the next
    EXPECT_TRUE(blur->rawImage->gameObject()->activeSelf());
    EXPECT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_EQ(finished, 0);
    // Two more tenths of a second at most are needed: after 8 steps of 0.02 s, 0.16 s in all, the
    // callback has run exactly once.
    harness.Step(8, 0.02f);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(blur->rawImage->material);
    EXPECT_EQ(blur->rawImage->material->shader, engine::Shader::kUiBlur);
}

TEST_F(SmallWidgetsTest, ScreenBlurWithoutARawImageLogsAndNeverReports) {
    engine::GameObject* window = MakeRect("Window", nullptr, {0, 0}, {400, 400})->gameObject();
    // Added directly instead of through AddTo, so no raw image is assigned and the error path is
    // taken.
    auto* blur = window->AddComponent<UIScreenBlur>();
    blur->isBlur = true;
    bool finished = false;
    blur->onBlurFinished = [&] { finished = true; };
    harness.Step(10);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "RawImage component is not assigned!"));
    EXPECT_FALSE(finished);
    // Switched off: nothing at all.
    engine::GameObject* other = MakeRect("Other", nullptr, {0, 0}, {400, 400})->gameObject();
    // isBlur stays at its default here, so no texture is captured and the raw image is never
    // hidden.
    UIScreenBlur* off = UIScreenBlur::AddTo(*other);
    harness.Step(3);
    EXPECT_FALSE(off->capturedTexture());
    EXPECT_TRUE(off->rawImage->gameObject()->activeSelf());
}

TEST_F(SmallWidgetsTest, CenteredHelperMovesItsTargetOnlyToTheRight) {
    // Positions are local, so the two flags made under the target move along with it.
    auto make = [](const std::string& name, engine::Transform* parent, float x) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->transform()->SetLocalPosition({x, 0, 0});
        return object->transform();
    };
    engine::Transform* centre = make("Centre", nullptr, 5.0f);
    engine::Transform* target = make("Target", nullptr, 0.0f);
    auto* helper = engine::GameObject::Create("Helper")->AddComponent<CenteredHelper>();
    helper->centerFlag = centre;
    helper->target = target;
    helper->leftFlagInTarget = make("Left", target, -1.0f);
    helper->rightFlagInTarget = make("Right", target, 3.0f);
    harness.Step();
    EXPECT_FLOAT_EQ(target->position().x, 4.0f); // flags' middle 1 → 5
    // The flags' middle is now at 4 + 1 = 5 and the centre at 0, so lining them up would take a
    // move of 5 to the left, which is not made.
    centre->SetPosition({0, 0, 0});
    harness.Step();
    EXPECT_FLOAT_EQ(target->position().x, 4.0f);
}

// Show activates the object itself, so it works from an inactive state, but the fade out ends with
// alpha 0 and the object still active.
TEST_F(SmallWidgetsTest, DamageShakeFadesInThenOutAfterItsShowTime) {
    engine::GameObject* object = MakeRect("Flash", nullptr, {0, 0}, {10, 10})->gameObject();
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = engine::Color(1, 0, 0, 0);
    auto* shake = object->AddComponent<DamageShake>();
    shake->img = image;
    object->SetActive(false);
    shake->Show();
    EXPECT_TRUE(object->activeSelf());
    // At 0.12 s the alpha has reached 0.4. Five more steps bring the time to 0.22 s, by which the
    // show time is over, and the last 0.4 s cover the fade out.
    harness.Step(6, 0.02f);
    EXPECT_NEAR(image->color.a, 0.4f, 1e-3f);
    EXPECT_TRUE(shake->showing());
    harness.Step(5, 0.02f);
    EXPECT_FALSE(shake->showing());
    harness.Step(20, 0.02f);
    EXPECT_NEAR(image->color.a, 0.0f, 1e-3f);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(SmallWidgetsTest, IndexTabsShowChosenAndHiddenLooksAndReportTheirIndex) {
    engine::GameObject* tab = MakeRect("Tab", nullptr, {0, 0}, {10, 10})->gameObject();
    auto* item = tab->AddComponent<IndexItemUI>();
    item->nameText =
        MakeRect("Name", tab->transform(), {0, 0}, {10, 10})->gameObject()->AddComponent<engine::ui::Text>();
    item->chooseObj = engine::GameObject::Create("Chosen", tab->transform());
    item->colorShow = engine::Color(1, 0.8f, 0, 1);
    // The index given here is the one OnClick later hands to the callback. The callback may be
    // assigned afterwards, since it is read at the click.
    item->Init(2);
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that reported an
    // index.
    int clicked = -1;
    item->onClick = [&](int index) { clicked = index; };
    // The hidden look is the marker off, scale 0.8 and a grey name. Show has to undo all three,
    // taking the name's colour from colorShow.
    item->Hide();
    EXPECT_FALSE(item->chooseObj->activeSelf());
    EXPECT_FLOAT_EQ(tab->transform()->localScale().x, 0.8f);
    EXPECT_EQ(item->nameText->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
    item->Show();
    EXPECT_TRUE(item->chooseObj->activeSelf());
    EXPECT_FLOAT_EQ(tab->transform()->localScale().x, 1.0f);
    EXPECT_EQ(item->nameText->color, engine::Color(1, 0.8f, 0, 1));
    item->OnClick();
    EXPECT_EQ(clicked, 2);
}

} // namespace
} // namespace Game
