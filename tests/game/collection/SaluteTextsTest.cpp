/*
 * Checks the salute texts twice: as table data and as drawn text. Both tests walk the id ranges
 * listed in the pools and fetch a row's text through FinishShow::SaluteText for six language
 * codes. The first asks for an existing row and a non-empty text; the second writes the text into
 * a label of an instantiated talk item and compares its measured size with the label's rectangle.
 */
#include "tests/game/collection/CollectionFixture.h"

#include "engine/core/Resources.h"
#include "engine/ui/Text.h"
#include "game/collection/FinishShow.h"
#include "game/collection/FinishTalkUI.h"
#include "game/tables/SaluteInfo_TableItem.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

// Every comment and name the bubble pools can draw, in every language the bubbles pick.
class SaluteTextsTest : public CollectionFixture {
protected:
    struct Pool {
        int first, count;
        bool name;
    };
    // A range covers first to first + count - 1. The flag picks the name label and its one-line
    // rule instead of the comment label.
    static constexpr Pool kPools[] = {{FinishShow::kFinishTextFirst, FinishShow::kFinishTextCount, false},
                                      {FinishShow::kFirstPartTextFirst, FinishShow::kFirstPartTextCount, false},
                                      {FinishShow::kNameFirst, FinishShow::kNameCount, true}};
    static constexpr const char* kLanguages[] = {"CN", "EN", "JP", "TW", "KR", "DE"};

    UI::FinishTalkUI& Bubble() {
        const auto* original = engine::Resources::Load<engine::GameObject>(FinishShow::kTalkItemPath);
        EXPECT_NE(original, nullptr);
        return *engine::Object::Instantiate(original)->GetComponent<UI::FinishTalkUI>();
    }
    static engine::Vector2 Size(const engine::ui::Text& label) { return label.rectTransform()->rect().size(); }
};

TEST_F(SaluteTextsTest, EveryPooledRowHasAllSixTexts) {
    for (const Pool& pool : kPools)
        for (int id = pool.first; id < pool.first + pool.count; ++id) {
            const SaluteInfo_TableItem* row = tables->saluteInfoTable.GetItemByID(id);
            // Stops the test at a missing row, because the loop below dereferences it.
            ASSERT_NE(row, nullptr) << id;
            for (const char* language : kLanguages)
                EXPECT_FALSE(FinishShow::SaluteText(*row, language).empty()) << id << " " << language;
        }
    // Catches a lookup that ignores its language argument, which the emptiness check alone would
    // let through.
    EXPECT_NE(FinishShow::SaluteText(*tables->saluteInfoTable.GetItemByID(1), "CN"),
              FinishShow::SaluteText(*tables->saluteInfoTable.GetItemByID(1), "EN"));
}

// A name stays on one line of its label; a comment wraps within two lines of its label.
TEST_F(SaluteTextsTest, EveryTextFitsItsBubble) {
    UI::FinishTalkUI& bubble = Bubble();
    for (const char* wide : {"太棒了！", "すごい！", "멋져요!"}) { // the fonts measure every script
        // Four characters must measure wider than 2.5 font sizes. If a script measured near zero,
        // the fit checks below would pass without proving anything.
        bubble.SaluteText->SetText(wide);
        EXPECT_GT(bubble.SaluteText->preferredWidth(), 2.5f * static_cast<float>(bubble.SaluteText->fontSize)) << wide;
    }
    const engine::Vector2 nameBox = Size(*bubble.NameText);
    const engine::Vector2 commentBox = Size(*bubble.SaluteText);
    for (const Pool& pool : kPools)
        for (int id = pool.first; id < pool.first + pool.count; ++id)
            for (const char* language : kLanguages) {
                const std::string text = FinishShow::SaluteText(*tables->saluteInfoTable.GetItemByID(id), language);
                engine::ui::Text& label = pool.name ? *bubble.NameText : *bubble.SaluteText;
                label.SetText(text);
                if (pool.name) {
                    EXPECT_LE(label.preferredWidth(), nameBox.x) << id << " " << language << " " << text;
                    // Names are done after the width check; line count and height matter for
                    // comments.
                    continue;
                }
                EXPECT_LE(label.layout().lines.size(), 2u) << id << " " << language << " " << text;
                EXPECT_LE(label.preferredHeight(), commentBox.y) << id << " " << language << " " << text;
            }
}

} // namespace
} // namespace Game::Testing
