/*
 * Checks three helpers that depend on text measurement: annotation markup turned into rich text
 * with raised glyphs, an underline that takes its text's width, and a rect shifted by half of that
 * width. The markup tests look both at the converted string and at the mesh built from it, because
 * the lift exists only in the vertices. The other two step the engine so the components update,
 * then compare rect values with widths computed from the font.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/UiMesher.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "game/ui/TextAutoCentering.h"
#include "game/ui/UICornerText.h"
#include "game/ui/UIUnderLine.h"

namespace Game::UI {
namespace {

class TextLayoutComponentsTest : public ::testing::Test {
protected:
    // Horizontal overflow keeps a text from wrapping, so its width depends on its characters and
    // font size and not on the rect it was given.
    template <class T = engine::ui::Text>
    T* MakeText(const std::string& name, engine::Vector2 size, int fontSize) {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        auto* text = object->AddComponent<T>();
        text->fontSize = fontSize;
        text->horizontalOverflow = engine::ui::HorizontalWrapMode::Overflow;
        return text;
    }
    // Lowest y of each glyph quad of the text's mesh, in drawing order.
    std::vector<float> QuadBottoms(engine::ui::Text& text) {
        // Builds a fresh mesh on each call, so results taken before and after a SetText are
        // independent of each other.
        engine::gl::UiMesh mesh;
        mesher.Build(text, mesh);
        std::vector<float> bottoms;
        // Each quad is two triangles, hence six vertices. The bound ignores an incomplete tail and
        // gives an empty list for an empty mesh.
        for (std::size_t i = 0; i + 6 <= mesh.vertices.size(); i += 6) {
            float low = 1e9f;
            for (std::size_t k = i; k < i + 6; ++k) low = std::min(low, mesh.vertices[k].position.y);
            bottoms.push_back(low);
        }
        return bottoms;
    }

    engine::testing::TestEngine harness;
    // Initialised in place rather than in a constructor. It creates game objects, so it must stay
    // declared after the engine.
    engine::ui::Canvas* canvas = [] {
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        return root->AddComponent<engine::ui::Canvas>();
    }();
    engine::gl::GlyphAtlas atlas;
    // Built from the atlas, so the atlas has to be declared before it.
    engine::gl::UiMesher mesher{atlas};
};

// An annotation is a kind from 1 to 4, optional size and colour parts, then the content after the
// equals sign. The drawn size is half the given one in whole numbers, so 31 gives 15 and 123 gives
// 61, and the font size of 40 gives 20 when no size is written. Kinds 3 and 4 keep square brackets
// around their content.
TEST_F(TextLayoutComponentsTest, MarkupBecomesHalfSizeColourTags) {
    auto* text = MakeText<UICornerText>("Corner", {400, 100}, 40);
    struct Case {
        const char* source;
        const char* converted;
        std::size_t ranges;
    } cases[] = {
        {"x[1=2]", "x<color=#FFFFFFFF><size=20>2</size></color>", 1},
        {"[3|31|red=a]", "<color=#FF0000FF><size=15>[a]</size></color>", 1},
        {"[4|31|red=a]", "<color=#FF0000FF><size=15>[a]</size></color>", 1},
        {"[2|zz=b]", "<color=#FFFFFFFF><size=20>b</size></color>", 1},     // no such colour
        {"[2|00FF00=b]", "<color=#00FF00FF><size=20>b</size></color>", 1}, // '#' added
        {"[2|123=b]", "<color=#FFFFFFFF><size=61>b</size></color>", 1},    // digits only: a size
        {"[1=two\nlines] [2=c]",
         "<color=#FFFFFFFF><size=20>two\nlines</size></color> "
         "<color=#FFFFFFFF><size=20>c</size></color>",
         2},                                                   // lazy, across lines
        {"[0=a] [5=b] [=c] [1=]", "[0=a] [5=b] [=c] [1=]", 0}, // left as typed
        {"plain", "plain", 0},
        {"", "", 0},
    };
    // One component goes through all the cases, so the range count also shows that each SetText
    // drops the ranges of the text before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        text->SetText(c.source);
        EXPECT_EQ(text->displayText(), c.converted);
        EXPECT_EQ(text->cornerRanges().size(), c.ranges);
    }
    text->SetText("x[1=2]");
    ASSERT_EQ(text->cornerRanges().size(), 1u);
    EXPECT_EQ(text->cornerRanges()[0].kind, "1");
    // Ranges count four vertices for each character of the converted string, tags included. The
    // single x before the tag gives a start of 1 * 4, and the whole string is 43 characters long,
    // giving an end of 172.
    EXPECT_EQ(text->cornerRanges()[0].start, 4);
    EXPECT_EQ(text->cornerRanges()[0].end, 43 * 4);
}

// Short forms double each digit, so F008 becomes FF000088, and a form without alpha is opaque.
// Names may have capitals and the leading '#' may be missing. Empty input and digits that are not
// hexadecimal return the fallback.
TEST_F(TextLayoutComponentsTest, ParseColourTakesHtmlFormsAndFallsBack) {
    const engine::Color fallback(0.1f, 0.2f, 0.3f, 1.0f);
    EXPECT_EQ(UICornerText::ColourToHtml(UICornerText::ParseColour("#F00", fallback)), "FF0000FF");
    EXPECT_EQ(UICornerText::ColourToHtml(UICornerText::ParseColour("#F008", fallback)), "FF000088");
    EXPECT_EQ(UICornerText::ColourToHtml(UICornerText::ParseColour("Maroon", fallback)), "800000FF");
    EXPECT_EQ(UICornerText::ColourToHtml(UICornerText::ParseColour("12345678", fallback)), "12345678");
    EXPECT_EQ(UICornerText::ParseColour("", fallback), fallback);
    EXPECT_EQ(UICornerText::ParseColour("#GG0000", fallback), fallback);
}

TEST_F(TextLayoutComponentsTest, RaisedKindsLiftTheirQuadsAndOthersStayOnTheLine) {
    auto* text = MakeText<UICornerText>("Corner", {400, 100}, 40);
    // The texts in a pair differ only in their kind, 1 against 2 and 3 against 4, so their quads
    // match one to one and any difference in height comes from the raising.
    const std::pair<const char*, const char*> pairs[] = {{"x[1=x]", "x[2=x]"}, {"x[3=x]", "x[4=x]"}};
    for (const auto& [raisedText, levelText] : pairs) {
        SCOPED_TRACE(raisedText);
        text->SetText(levelText);
        const std::vector<float> level = QuadBottoms(*text);
        text->SetText(raisedText);
        const float lift = text->CharHeight * (0.08f + 0.25f);
        // Guards the comparison below: with a lift near zero, raised and level glyphs would agree
        // within the tolerance and prove nothing.
        EXPECT_GT(lift, 5.0f);
        const std::vector<float> raised = QuadBottoms(*text);
        ASSERT_EQ(raised.size(), level.size());
        ASSERT_GE(raised.size(), 2u);
        EXPECT_FLOAT_EQ(raised[0], level[0]); // the plain x stays
        // From the second quad on, everything belongs to the annotation, including the brackets of
        // kind 3, and it all moves by the same amount.
        for (std::size_t q = 1; q < raised.size(); ++q) EXPECT_NEAR(raised[q] - level[q], lift, 1e-3f);
    }
    text->SetText("xx"); // no annotation: nothing moves
    const std::vector<float> plain = QuadBottoms(*text);
    text->SetText("x[2=x]");
    ASSERT_EQ(plain.size(), 2u);
    // Only the first glyph is compared, because the second x is drawn at half size in the
    // annotated text.
    EXPECT_FLOAT_EQ(plain[0], QuadBottoms(*text)[0]);
}

TEST_F(TextLayoutComponentsTest, UnderLineTakesTheAdvanceWidthAndFollowsOnlyWhenChecking) {
    auto* text = MakeText("Label", {400, 60}, 30);
    text->SetText("Hello");
    engine::GameObject* lineObject = engine::GameObject::Create("Line", canvas->transform());
    auto* line = lineObject->AddComponent<engine::RectTransform>();
    // Starts 1 wide, so the width has to come from the component, while the height of 4 must
    // survive.
    line->SetSizeDelta({1, 4});
    auto* underline = lineObject->AddComponent<Game::UIUnderLine>();
    underline->target = text;
    underline->line = line;
    harness.Step();
    const float hello = Game::UIUnderLine::AdvanceWidth(*text, 30.0f);
    // Rules out a width of zero, which would make the equality below meaningless.
    EXPECT_GT(hello, 40.0f);
    EXPECT_FLOAT_EQ(line->sizeDelta().x, hello);
    EXPECT_FLOAT_EQ(line->sizeDelta().y, 4.0f);
    text->SetText("Hello, world");
    harness.Step();
    EXPECT_FLOAT_EQ(line->sizeDelta().x, hello); // not checking
    // The longer text is already set, so turning the check on is enough for the next frame to pick
    // it up.
    underline->checkInUpdate = true;
    harness.Step();
    EXPECT_GT(line->sizeDelta().x, hello);
}

TEST_F(TextLayoutComponentsTest, AutoCenteringMovesTheRectOnlyWhenTheTextFits) {
    auto* text = MakeText("Label", {200, 60}, 20);
    engine::GameObject* moved = engine::GameObject::Create("Moved", canvas->transform());
    auto* rect = moved->AddComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({7, 3});
    auto* centering = moved->AddComponent<TextAutoCentering>();
    centering->targetTxt = text;
    centering->rect = rect;
    centering->offset = 10;
    text->SetText("Wide enough");
    harness.Step();
    const auto font = engine::ui::Font::Default();
    int width = 0;
    // Each advance is rounded on its own before it is added. Rounding the sum instead could differ
    // by several units over eleven characters.
    for (char c : std::string("Wide enough")) width += static_cast<int>(std::lround(font->Advance(c, 20.0f)));
    // Makes sure the sample really fits the 200 wide rect, since otherwise the shift would not be
    // expected at all.
    ASSERT_LT(width, 200);
    // The shift is half of offset plus text width to the left. A width of 90, for instance, would
    // give -(10 + 90) / 2 = -50. Only x is written, so y keeps its 3.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, -(10.0f + width) / 2.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 3.0f);
    // Moved back by hand so that a repeated centring would be visible in the next frame.
    rect->SetAnchoredPosition({7, 3});
    harness.Step(); // unchanged text: nothing
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
    text->SetText("A text far wider than the two hundred units of its own rect");
    harness.Step();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 7.0f);
}

} // namespace
} // namespace Game::UI
