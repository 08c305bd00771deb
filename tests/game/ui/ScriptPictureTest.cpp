/*
 * Draws one translated message per language column and checks that the picture holds enough
 * separate marks to be real text. The tables must load before the language is chosen and the text
 * looked up. The number of inked column runs is then compared with the number of characters other
 * than spaces, which catches a font that draws little or nothing.
 */
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizationMgr.h"
#include "game/tables/TableMgr.h"
#include "tests/engine/gl/GlFixture.h"
#include "tests/game/LoaderModules.h"

#include <fstream>

namespace Game {
namespace {

// The network failure text of each language column drawn off-screen with the shipped fonts;
// each picture is kept as script_<column>.png in the build folder.
class ScriptPictureTest : public gltest::GlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 80;

    void SetUp() override {
        GlFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be tested here
        // before going on.
        if (IsSkipped()) return;
        engine::Screen::SetResolution(kWidth, kHeight, false);
        tables.LoadTables(tables.GetTableList());
        LocalizationMgr::SetLanguage(GetParam());
    }
    void TearDown() override {
        // The language is set through a static call and outlasts the test, so it is put back for
        // whatever runs next.
        LocalizationMgr::SetLanguage("EN");
        GlFixture::TearDown();
    }

    // Declared before the tables, so the loaders are constructed first and destroyed last.
    Testing::LoaderModules loaders;
    TableMgr tables;
};

TEST_P(ScriptPictureTest, TheTextIsDrawnGlyphByGlyph) {
    const std::string shown = LocalizationMgr::GetText("net_failed");
    ASSERT_EQ(shown.find("[NoDefine]"), std::string::npos);
    auto* rect = MakeRect("Label", MakeCanvas()->transform(), {kWidth / 2.0f, kHeight / 2.0f}, {kWidth, kHeight});
    auto* text = rect->gameObject()->AddComponent<engine::ui::Text>();
    text->fontSize = 28;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->SetText(shown);
    const auto picture = Frame();
    const auto png = picture->EncodeToPNG();
    std::ofstream(std::string("script_") + GetParam() + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));

    // Columns holding ink, and how many runs of them there are: about one run per glyph.
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < picture->width(); ++x) {
        bool ink = false;
        // Stops at the first bright pixel, as one is enough to mark the column.
        for (int y = 0; y < picture->height() && !ink; ++y) ink = picture->GetPixel32(x, y).r > 100;
        if (ink && !inRun) ++runs;
        inRun = ink;
    }
    std::size_t glyphs = 0;
    for (const char32_t c : engine::ui::RichText::DecodeUtf8(shown)) glyphs += c != U' ' ? 1 : 0;
    // Only half is asked for, because touching glyphs merge into one run: 20 characters need at
    // least 10 runs.
    EXPECT_GE(runs, static_cast<int>(glyphs) / 2) << shown;
}

INSTANTIATE_TEST_SUITE_P(Columns, ScriptPictureTest, ::testing::Values("CN", "ID", "EN", "JP", "TW", "KR", "DE"));

} // namespace
} // namespace Game
