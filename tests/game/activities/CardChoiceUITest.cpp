/*
 * Plays the window that reveals the card picks and lets the player choose one. A list of picks
 * opens the window, timers drop the box and fly one badge per card, and a choice sends its badges
 * into the player's box record. The window then closes, leading to a new set if the box completed
 * a level and to the exit action otherwise. Box records have to exist before the window opens, so
 * the tests create them first.
 */
#include "game/activities/CardChoiceUI.h"
#include "game/activities/ActivityWindows.h"
#include "game/activities/CardBoxMgr.h"
#include "game/activities/CardChoiceOneUI.h"
#include "game/save/CardBoxData.h"
#include "tests/game/activities/ActivityFixture.h"

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

class CardChoiceUITest : public ActivityFixture {
protected:
    CardChoiceUITest() { ActivityWindows::RegisterTemplates(); }
    // A card box record of the type holding `cards` at level 1.
    void OwnBox(int type, int cards) {
        auto box = std::make_unique<CardBoxData>();
        box->cardBoxType = type;
        box->cardBoxHaveCount = cards;
        Data().cardBoxDataDic.Set(type, std::move(box));
    }
    // The cards that complete level 1, read from the table so the counts below follow it.
    int Need() { return tables->cardBoxTable.GetItemByID(1)->levelup; }
    CardChoiceUI& Open(std::vector<CardPickEntry> picks) {
        // A single pick has a window of its own, but it is found as a CardChoiceUI too, so the
        // tests drive both through the same members.
        const char* name = picks.size() == 1 ? "CardChoiceOneUI" : "CardChoiceUI";
        ui.Open(name, picks);
        return *ui.FindWindow<CardChoiceUI>(name);
    }
};

TEST(CardChoiceLayoutTest, PickSizesTakeTheirSlotsAndOthersAreClamped) {
    // Three badges take the middle slots 4 to 6.
    EXPECT_EQ(CardChoiceUI::SlotsFor(3), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(CardChoiceUI::SlotsFor(9), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Sizes outside the range use the nearest layout: 1 is laid out like 3, and 25 like 10.
    EXPECT_EQ(CardChoiceUI::SlotsFor(1), CardChoiceUI::SlotsFor(3));
    EXPECT_EQ(CardChoiceUI::SlotsFor(25), CardChoiceUI::SlotsFor(10));
    EXPECT_EQ(CardChoiceUI::SlotsFor(10).size(), 10u);
}

TEST_F(CardChoiceUITest, TheRevealRunsOnItsTimersAndASkipJumpsTheBadgesToTheirSlots) {
    OwnBox(1, 0);
    OwnBox(2, 0);
    CardChoiceUI& choice = Open({{1, 3}, {2, 5}});
    // One badge is made per card: 3 on the left for the first pick and 5 on the right for the
    // second.
    ASSERT_EQ(choice.leftBadges.size(), 3u);
    ASSERT_EQ(choice.rightBadges.size(), 5u);
    EXPECT_FALSE(choice.skipEnabled);
    Frames(61); // 1.0 s: the box drops
    EXPECT_TRUE(choice.skipEnabled);
    EXPECT_TRUE(choice.TipsObj->activeSelf());
    choice.OnSkipBtnClick();
    EXPECT_FALSE(choice.skipEnabled);
    EXPECT_TRUE(choice.HaveCardRoot->activeSelf());
    EXPECT_EQ(choice.ShowCardList[1].addNum->text(), "+5");
    // The left side holds three badges, so its first one belongs on slot 4, the first entry of
    // SlotsFor(3).
    EXPECT_EQ(choice.leftBadges[0]->transform()->localPosition(), choice.LeftCardList[4]->transform()->localPosition());
    Frames(400); // the cancelled steps never run: the badges stay on their slots
    EXPECT_EQ(choice.rightBadges[4]->transform()->localPosition(),
              choice.RightCardList[7]->transform()->localPosition());
    EXPECT_FALSE(choice.TipsObj->activeSelf());
}

TEST_F(CardChoiceUITest, ABadgeThatCompletesALevelEndsInANewSetOfItsType) {
    // Two cards short of a level: of the four badges chosen below, the second completes it and two
    // are left over.
    OwnBox(1, Need() - 2);
    OwnBox(2, 0);
    CardChoiceUI& choice = Open({{1, 4}, {2, 3}});
    choice.OnFirstBtnClick(); // rows answer from the start
    // Choosing one row locks the other, so a second click cannot take both picks.
    EXPECT_FALSE(choice.ShowCardList[1].button->interactable());
    // The level-up shows while badges are still arriving, before the window closes.
    RunUntil([&] { return choice.hasLevelUp; }, 5);
    EXPECT_EQ(choice.levelUpType, 1);
    RunUntil([&] { return !IsOpen("CardChoiceUI"); }, 10);
    const CardBoxData* box = player->GetCardBoxData(1);
    // The count starts again after the level: Need() - 2 + 4 - Need() = 2.
    EXPECT_EQ(box->cardBoxLevel, 2);
    EXPECT_EQ(box->cardBoxHaveCount, 2); // the remaining badges count toward the next level
    EXPECT_EQ(cardBoxes->chosenCardIds, std::vector<std::int32_t>{1});
}

TEST_F(CardChoiceUITest, AChoiceWithoutLevelUpClosesBackThroughTheExitAction) {
    OwnBox(3, 0);
    CardChoiceUI& choice = Open({{3, 3}});
    bool exited = false;
    // The action is set after opening and before the choice, because the closing at the end of the
    // choice is what runs it.
    choice.OnExitAction = [&exited] { exited = true; };
    choice.OnFirstBtnClick();
    RunUntil([&] { return !IsOpen("CardChoiceOneUI"); }, 10);
    EXPECT_TRUE(exited);
    // The three cards are kept in the record although they complete no level.
    EXPECT_EQ(player->GetCardBoxData(3)->cardBoxHaveCount, 3);
}

} // namespace
} // namespace Game::Testing
