/*
 * Plays story dialogues through their window: a group is shown, its rows are typed out character
 * by character, and clicks complete a line or move on until the last row ends the dialogue and
 * starts its guide. The manager takes one dialogue at a time and is idle again once the window has
 * closed. Later tests replace the window's text right after opening, before a frame has run, to
 * time the typing on known strings. The step and delay rules are also checked directly, without a
 * window.
 */
#include "game/tasks/DialogueUI.h"
#include "game/tasks/GuideMgr.h"
#include "game/tasks/StoryDialogueMgr.h"
#include "game/tasks/TaskWindows.h"
#include "tests/game/ui/ScreenFixture.h"

namespace Game::Testing {
namespace {

class StoryDialogueTest : public ScreenFixture {
protected:
    StoryDialogueTest() { UI::TaskWindows::RegisterTemplates(); }
    UI::DialogueUI* Dialogue() const { return ui.FindWindow<UI::DialogueUI>("DialogueUI"); }
    // Frames until the line on screen is typed out; the seconds it took, or -1.
    double TypeOut() {
        // A dialogue must be open before this is called, since the condition reads the window each
        // time it is checked.
        return RunUntil([&] { return Dialogue()->typingDone; }, 5.0);
    }

    StoryDialogueMgr stories;
    GuideMgr guide;
};

TEST_F(StoryDialogueTest, RowsAreTypedClickedThroughAndTheLastRowStartsItsGuide) {
    int endedOn = 0;
    // The callback receives the id of the row the dialogue ended on, which is 2 for this group.
    stories.ShowDialogue(1, [&](int row) { endedOn = row; });
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_FALSE(stories.IsIdle());
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportEvent brick_guide_dialogue groupID=1"), 1);
    stories.ShowDialogue(2); // dropped while one is open
    EXPECT_EQ(ui.FindAllByName("DialogueUI").size(), 1u);
    EXPECT_EQ(Dialogue()->groupId, 1);

    Frames(3);
    // The line must still be typing here, because a click on a finished line moves to the next row
    // instead of completing it.
    ASSERT_FALSE(Dialogue()->typingDone);
    const std::string welcome = Dialogue()->fullText;
    Dialogue()->OnClick(); // completes the line
    EXPECT_TRUE(Dialogue()->typingDone);
    EXPECT_EQ(Dialogue()->tipTxt->text(), welcome);
    EXPECT_TRUE(Dialogue()->nextIcon->activeSelf());
    Dialogue()->OnClick(); // the second row
    EXPECT_EQ(Dialogue()->currentRow->id, 2);
    // The second row has to be typed out first; otherwise the next click would just complete it
    // and the dialogue would stay open.
    ASSERT_GT(TypeOut(), 0.0);
    Dialogue()->OnClick(); // past the last row
    Frames(1);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_TRUE(stories.IsIdle());
    EXPECT_EQ(endedOn, 2);
    EXPECT_EQ(CountCalls("GuideMgr.ShowGuide(1)"), 1);
}

TEST_F(StoryDialogueTest, AClickBeforeTheFirstCharacterMovesToTheNextRow) {
    stories.ShowDialogue(1);
    ASSERT_NE(Dialogue(), nullptr);
    EXPECT_EQ(Dialogue()->shownLength, 0u);
    // With no character shown there is no line to complete, so the click skips the row. Three
    // frames later the same click would have completed it, as in the test above.
    Dialogue()->OnClick();
    EXPECT_EQ(Dialogue()->currentRow->id, 2);
}

TEST_F(StoryDialogueTest, GroupsWithoutRowsOpenNothing) {
    for (int group : {0, -3, 999}) stories.ShowDialogue(group);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_TRUE(stories.IsIdle());
    // Opening the window by name goes around the check in ShowDialogue, so the window itself has
    // to notice the missing rows, log an error and close.
    ui.Open("DialogueUI", 999); // opened by name for a group without rows
    Frames(1);
    EXPECT_EQ(Dialogue(), nullptr);
    EXPECT_TRUE(engine.log().Contains(engine::LogType::Error, "对话id非法 = 999"));
}

TEST_F(StoryDialogueTest, ATwentyCharacterLineTakesHalfASecond) {
    stories.ShowDialogue(2);
    ASSERT_NE(Dialogue(), nullptr);
    Dialogue()->fullText = "twenty characters ab";
    // At 40 characters a second, 20 characters take 0.5 seconds; the bounds leave room for time
    // moving in whole frames.
    const double seconds = TypeOut();
    EXPECT_GT(seconds, 0.45);
    EXPECT_LT(seconds, 0.56);
    EXPECT_EQ(Dialogue()->tipTxt->text(), "twenty characters ab");
}

TEST_F(StoryDialogueTest, ThePauseAfterASentenceAndAColourRunShownAtOnce) {
    stories.ShowDialogue(2);
    UI::DialogueUI& window = *Dialogue();
    window.fullText = "Go. <color=#ff0000>Red</color> end";
    std::vector<std::string> shown;
    std::vector<float> times;
    // Samples the text after each frame and notes the typing time whenever it has changed. The
    // limit of 120 frames ends the loop if the typing stalls.
    for (int frame = 0; frame < 120 && !window.typingDone; ++frame) {
        Frames(1);
        if (shown.empty() || shown.back() != window.tipTxt->text()) {
            shown.push_back(window.tipTxt->text());
            times.push_back(window.elapsed);
        }
    }
    // Gives the time a text first appeared, or -1 if it was not seen, so -1 can also prove that
    // half a tag was not on screen.
    const auto at = [&](const std::string& text) {
        const auto found = std::find(shown.begin(), shown.end(), text);
        return found == shown.end() ? -1.0f : times[static_cast<std::size_t>(found - shown.begin())];
    };
    ASSERT_GE(at("Go."), 0.0f);
    // A full stop costs four character times, 4/40 or 0.1 seconds, and the tolerance is one frame.
    EXPECT_NEAR(at("Go. ") - at("Go."), 4.0f / 40.0f, 1.0f / 60.0f + 1e-4f); // the wait after the full stop
    EXPECT_GE(at("Go. <color=#ff0000>Red</color>"), 0.0f);                   // the tagged word in one step
    EXPECT_EQ(at("Go. <"), -1.0f);
    EXPECT_EQ(window.tipTxt->text(), window.fullText);
}

TEST_F(StoryDialogueTest, TheTypingStepNeverStallsNorSplitsACharacter) {
    struct Case {
        const char* text;
        std::size_t at;
        std::size_t step;
    };
    // A closed colour run is one step: 11 bytes of opening tag, 1 of text and 8 of closing tag
    // make 20. A tag that is not closed falls back to single characters. A position past the end
    // still gives 1, so a loop that adds the step keeps moving.
    const Case cases[] = {
        {"abc", 0, 1},
        {"<color=red>x</color>!", 0, 20},
        {"a <b>unclosed", 2, 1}, // a tag with no closing colour tag
        {"<color=red>never closed", 0, 1},
        {"\xC3\xA9t\xC3\xA9", 0, 2}, // a two-byte character
        {"\xE2\x9C\x93!", 0, 3},     // a three-byte character
        {"\xF0\x9F\x98\x80", 0, 4},  // a four-byte character
        {"x", 5, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(UI::DialogueUI::TypingStep(c.text, c.at), c.step) << c.text;
    // The delay depends on the character at the given index: a full stop or a line break gives
    // 4/40, a letter 1/40.
    EXPECT_FLOAT_EQ(UI::DialogueUI::TypingDelay("a.", 1, 40), 0.1f);
    EXPECT_FLOAT_EQ(UI::DialogueUI::TypingDelay("a\n", 1, 40), 0.1f);
    EXPECT_FLOAT_EQ(UI::DialogueUI::TypingDelay("ab", 1, 40), 0.025f);
    EXPECT_FLOAT_EQ(UI::DialogueUI::TypingDelay("ab", 1, 0), 1.0f); // the speed is at least 1
}

TEST_F(StoryDialogueTest, AnUnclosedColourTagIsTypedToTheEnd) {
    stories.ShowDialogue(2);
    UI::DialogueUI& window = *Dialogue();
    window.fullText = "<color=red>\xC3\xA9t\xC3\xA9";
    // The tag counts as 11 single characters and the rest as 3, so about 14/40 or 0.35 seconds are
    // enough. A stall would run into the time limit and give -1.
    ASSERT_GT(TypeOut(), 0.0);
    EXPECT_EQ(window.tipTxt->text(), window.fullText);
}

} // namespace
} // namespace Game::Testing
