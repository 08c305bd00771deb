/*
 * Checks text at three levels: a Text component in a scene, the rich-text parser and line
 * generator called directly, and glyph bitmaps of the default font. The component tests derive the
 * expected heights from the laid-out line count and the font's line height, so layout and
 * measurement have to agree. The direct tests pass strings and settings and read back characters
 * or lines without building a rect. The font test runs without the fixture, since it needs no
 * canvas.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

class TextTest : public UiFixture {};

// Must stay long enough to fill at least five lines at size 30 in a 300-wide rect and to exceed
// 1200 units unwrapped.
const char* kParagraph =
    "Build the model brick by brick: drag each brick onto its ghost, part by part, and collect the finished "
    "models into sets and themes.";

TEST_F(TextTest, WrappedParagraphPreferredHeightCountsItsLines) {
    auto* rect = MakeRect("Text", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 50});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->fontSize = 30;
    text->SetText(kParagraph);
    float lineHeight = Font::Default()->LineHeight(30);
    EXPECT_NEAR(lineHeight, 30 * 1.164f, 0.2f); // DejaVu Sans: ascent + descent + gap over the em

    int lines = static_cast<int>(text->layout().lines.size());
    EXPECT_GE(lines, 5);
    EXPECT_NEAR(text->preferredHeight(), lines * lineHeight, 0.01f);
    for (const auto& line : text->layout().lines) EXPECT_LE(line.width, 300.0f);
    EXPECT_GT(text->preferredWidth(), 300.0f * 4); // unwrapped: one long line

    // Widening the rect is enough to make the next height query wrap again. `lines` still holds
    // the count for width 300, so the new height must come out below it.
    rect->SetSizeDelta({600, 50});
    EXPECT_LT(text->preferredHeight(), lines * lineHeight);
    text->lineSpacing = 2.0f;
    // Reads the line count again because the 600-wide layout has fewer lines than `lines`; a
    // spacing of 2 then doubles the height per line.
    EXPECT_NEAR(text->preferredHeight(), static_cast<float>(text->layout().lines.size()) * lineHeight * 2, 0.01f);
}

TEST_F(TextTest, FitterGrowsTheRectToTheWrappedText) {
    // The starting height of 10 is less than one line, so the rect can only pass the last check if
    // the fitter resized it.
    auto* rect = MakeRect("Text", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 10});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetText(kParagraph);
    rect->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    UISystem::UpdateLayout();
    EXPECT_NEAR(rect->rect().height, text->preferredHeight(), 0.01f);
    EXPECT_GT(rect->rect().height, 10.0f);
}

TEST_F(TextTest, LineBreaksWordsAndLongWords) {
    TextGenerationSettings settings;
    settings.font = Font::Default();
    settings.fontSize = 20;
    settings.width = 100;
    // Turns the generated glyphs back into UTF-8 strings, one per line, so a test can compare
    // where the breaks fell. It reads `settings` by reference at each call.
    auto lines = [&](const std::string& s) {
        std::vector<std::string> out;
        for (const auto& line : TextGenerator::Generate(s, settings).lines) {
            std::u32string text;
            for (const auto& g : line.glyphs) text.push_back(g.ch.codePoint);
            out.push_back(RichText::EncodeUtf8(text));
        }
        return out;
    };
    EXPECT_EQ(lines("one\ntwo"), (std::vector<std::string>{"one", "two"}));
    // The space at a break stays at the end of the line before it, so it counts among that line's
    // glyphs.
    EXPECT_EQ(lines("aaaa bbbb cccc"), (std::vector<std::string>{"aaaa ", "bbbb ", "cccc"}));
    auto broken = lines("WWWWWWWWWWWWWWWW"); // no space: broken between characters
    EXPECT_GT(broken.size(), 1u);
    auto cjk = lines("积木一块一块地拼成模型"); // CJK from the fallback font breaks anywhere
    EXPECT_GE(cjk.size(), 2u);
    // These characters take three bytes each in UTF-8, so a first line made only of them has a
    // length divisible by 3.
    EXPECT_EQ(cjk[0].size() % 3, 0u);
}

TEST_F(TextTest, RichTextTagsSetColourAndSizeAndBadTagsStayLiteral) {
    auto chars = RichText::Parse("a<color=#FF000080>b<size=40>c</size></color>d<b>", 20, Color::white(), true);
    ASSERT_EQ(chars.size(), 7u); // a b c d < b >
    EXPECT_EQ(chars[0].color, Color::white());
    EXPECT_NEAR(chars[1].color.r, 1.0f, 1e-6f);
    // The last two hex digits are alpha: 80 hex is 128, so about 0.502.
    EXPECT_NEAR(chars[1].color.a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(chars[2].size, 40.0f);
    // Index 3 is the `d` after both closing tags, where size and colour are back at the base
    // values passed to Parse.
    EXPECT_EQ(chars[3].size, 20.0f);
    EXPECT_EQ(chars[3].color, Color::white());
    // A closing tag with no matching opening tag is kept as text, while the matched colour pair is
    // removed.
    EXPECT_EQ(RichText::StripTags("<color=red>x</color></size>"), "x</size>");
    // With rich text off the tag is plain text: 11 characters of `<color=red>` plus the `x` make
    // 12.
    EXPECT_EQ(RichText::Parse("<color=red>x", 20, Color::white(), false).size(), 12u);

    TextGenerationSettings settings;
    settings.font = Font::Default();
    settings.fontSize = 20;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    auto big = TextGenerator::Generate("a<size=40>b</size>", settings);
    // The tallest character sets the height of a mixed line, here the size 40 `b` and not the size
    // 20 `a`.
    EXPECT_NEAR(big.height, Font::Default()->LineHeight(40), 0.01f);
}

TEST(FontTest, RasterisedGlyphsFollowTheFallbackChainAndTheBaseline) {
    const std::shared_ptr<Font> font = Font::Default();
    ASSERT_TRUE(font && font->fallback());
    const auto coverage = [](const Font::GlyphBitmap& glyph) {
        int covered = 0;
        for (unsigned char value : glyph.coverage) covered += value > 128 ? 1 : 0;
        return covered;
    };
    const Font::GlyphBitmap w = font->RasterizeGlyph(U'W', 40);
    EXPECT_EQ(w.font, font.get());
    EXPECT_EQ(w.coverage.size(), static_cast<size_t>(w.width * w.height));
    EXPECT_NEAR(w.height, 29, 2); // cap height of a 40-pixel font
    EXPECT_EQ(w.bottom, 0);       // sits on the baseline
    EXPECT_GT(coverage(w), 150);
    EXPECT_FLOAT_EQ(w.advance, font->Advance(U'W', 40));
    EXPECT_LT(font->RasterizeGlyph(U'g', 40).bottom, -5); // the descender hangs below it
    // Rows run from the top: near its top a T is all bar, near its bottom only stem.
    const Font::GlyphBitmap t = font->RasterizeGlyph(U'T', 40);
    const auto rowInk = [&](int row) {
        int ink = 0;
        for (int x = 0; x < t.width; ++x) ink += t.coverage[static_cast<size_t>(row * t.width + x)];
        return ink;
    };
    // Both rows lie one pixel inside the bitmap, away from edge rows that may be only partly
    // covered.
    EXPECT_GT(rowInk(1), 3 * rowInk(t.height - 2));

    const Font::GlyphBitmap han = font->RasterizeGlyph(U'\u4E2D', 40);
    // The bitmap names the font that supplied the glyph, which for this character is the fallback
    // and not the font asked.
    EXPECT_EQ(han.font, font->fallback().get());
    EXPECT_EQ(&font->GlyphFont(U'\u4E2D'), font->fallback().get());
    EXPECT_GT(coverage(han), 100);

    const Font::GlyphBitmap space = font->RasterizeGlyph(U' ', 40);
    EXPECT_TRUE(space.coverage.empty());
    EXPECT_GT(space.advance, 5.0f);
    EXPECT_TRUE(font->RasterizeGlyph(U'W', 0).coverage.empty());
}

} // namespace
} // namespace uitest
