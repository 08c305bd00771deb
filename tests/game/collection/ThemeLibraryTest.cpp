/*
 * Opens the theme library on prepared chapter progress and checks the shown themes, the unlock
 * texts, the cells and the remembered position. Progress is mostly written before the window
 * opens; a cell whose data changes later is initialised again. RememberVisit, or a tap on a cell,
 * stores where the next opening starts. Tests that reopen the window close it and step the engine
 * first.
 */
#include "engine/text/Format.h"
#include "game/collection/ThemeChapterButton.h"
#include "game/collection/ThemeItemUI.h"
#include "game/collection/ThemeLibraryUI.h"
#include "game/core/LocalizationMgr.h"
#include "game/net/UserDataManager.h"
#include "game/tables/TableMgr.h"
#include "tests/game/collection/ThemeFixture.h"
#include "tests/game/ui/WindowLint.h"

namespace Game::Testing {
namespace {

using Library = UI::ThemeLibraryUI;

// Chapters 1 and 2 open, theme 1 open with set 1001 finished and its reward claimed.
class ThemeLibraryTest : public ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        Player().GetPlayerData()->SetThemeChapter(1);
        // Own has to run before the reward flag is set, because it opens the set whose data holds
        // the flag. Two parts are all that 1001 has.
        Own(1001, 2, true);
        Player().GetSetData(1001)->isGetReward = true;
    }
    Library* Open() {
        Windows().Open("ThemeLibraryUI");
        return Windows().FindWindow<Library>();
    }
    // Skips empty entries, inactive cells and cells without a theme, so a hidden cell that still
    // carries the id is not returned. Null means that no visible cell shows the theme.
    static UI::ThemeItemUI* CellOf(Library& library, int themeId) {
        for (const auto& cell : library.themeItemList)
            if (cell && cell->gameObject()->activeSelf() && cell->theme() && cell->theme()->id == themeId)
                return cell.get();
        return nullptr;
    }
    // Keeps the shown order, which the season check on the activity page depends on.
    static std::vector<int> Ids(const Library& library) {
        std::vector<int> ids;
        for (const Theme_TableItem* theme : library.shownList()) ids.push_back(theme->id);
        return ids;
    }
    // Builds the expected text from the localized pattern, so the checks follow the language in
    // use.
    static std::string UnlockNum(int sets) {
        return engine::Format(LocalizationMgr::GetText("Collection_page_unlockNum"), sets);
    }
};

TEST_F(ThemeLibraryTest, TheOpenChapterShowsItsThemesAndTheSetsStillToFinish) {
    PlayerData& data = *Player().GetPlayerData();
    // The halving is an integer division: 7 / 2 gives 3, and less the 2 finished sets 1 remains.
    // Rounding up would give 2 and fail the unlock text check.
    data.themeUnlockSetCount = 7;
    data.themeFinishSetCount = 2;
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->shownPage(), 0);
    EXPECT_EQ(library->shownChapter(), 1);
    EXPECT_EQ(Ids(*library), (std::vector<int>{1, 2}));
    EXPECT_EQ(library->chapterTitleTxt->text(), "Chapter 1"); // the number inside its text, not beside it
    EXPECT_EQ(library->chapterTxt->text(), "");
    EXPECT_EQ(library->unlockTxt->text(), UnlockNum(1)); // 7 / 2 - 2
    EXPECT_EQ(library->nextChapterTxt->text(), "2");
    // Chapter 1 is the first, so there is nothing to go back to.
    EXPECT_FALSE(library->addChapterBtn1->interactable());
    EXPECT_FALSE(library->addChapterBtn2->interactable()); // chapter 2 exists but is not open
    EXPECT_EQ(library->countTxt->text(), "0/4");
    // The lint returns its findings as a list; comparing with an empty one prints them when the
    // check fails.
    EXPECT_EQ(WindowLint::Check(*library->gameObject()), std::vector<std::string>{});
}

TEST_F(ThemeLibraryTest, ArrowsMoveBetweenOpenChaptersAndTheUnlockTextFollows) {
    Player().GetPlayerData()->SetThemeChapter(2);
    // Chapter 2 is the open one, but the remembered visit makes the window start on chapter 1,
    // which leaves an open chapter ahead for the arrow.
    Library::RememberVisit(1, 0);
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->shownChapter(), 1);
    EXPECT_TRUE(library->addChapterBtn2->interactable());
    // The text describes the chapter after the shown one: chapter 2 is already open here, while
    // after the move to chapter 2 there is no next one.
    EXPECT_EQ(library->unlockTxt->text(), LocalizationMgr::GetText("Collection_page_unlocked"));
    library->addChapterBtn2->onClick.Invoke();
    EXPECT_EQ(library->shownChapter(), 2);
    EXPECT_EQ(Ids(*library), (std::vector<int>{3, 4}));
    EXPECT_TRUE(library->addChapterBtn1->interactable());
    EXPECT_FALSE(library->addChapterBtn2->interactable());
    EXPECT_EQ(library->unlockTxt->text(), LocalizationMgr::GetText("Collection_page_end")); // no chapter 3
}

TEST_F(ThemeLibraryTest, CellsShowTheirThemesState) {
    Player().GetThemeData(1)->isUnlock = true;
    // Clearing this flag does not lock the cell. Theme 2 belongs to the open chapter, so its cell
    // is expected unlocked below, with the no-set label.
    Player().GetThemeData(2)->isUnlock = false;
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    UI::ThemeItemUI* started = CellOf(*library, 1);
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isLocked());
    // Set 1001 is finished and 1002 is not, so one of the theme's two sets counts.
    EXPECT_EQ(started->rateTxt->text(), "1/2");
    EXPECT_TRUE(started->ownedTxt->gameObject()->activeSelf());
    EXPECT_FALSE(started->redPointRoot->activeSelf()); // the finished set's reward is claimed
    Player().GetSetData(1001)->isGetReward = false;
    // The cell has to be initialised again, even with the same row, to show the changed reward
    // flag.
    started->Init(*TableMgr::Instance()->themeTable.GetItemByID(1));
    EXPECT_TRUE(started->redPointRoot->activeSelf());

    UI::ThemeItemUI* noSet = CellOf(*library, 2);
    ASSERT_NE(noSet, nullptr);
    EXPECT_FALSE(noSet->isLocked());
    EXPECT_TRUE(noSet->noSetTxt->gameObject()->activeSelf());
    EXPECT_EQ(noSet->rateTxt->text(), "0/2");
    library->Close();
    // Lets the close finish, so that the next opening starts afresh and takes up the remembered
    // chapter.
    engine.Step();

    // Chapter 2 is not open here, yet a remembered visit still brings it up, which gives the test
    // a locked cell to look at.
    Library::RememberVisit(2, 0);
    library = Open();
    ASSERT_EQ(Player().GetThemeData(3), nullptr);
    UI::ThemeItemUI* locked = CellOf(*library, 3);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->isLocked());
    EXPECT_TRUE(locked->unlockRoot->activeSelf());
    EXPECT_EQ(locked->unlockTxt->text(), UnlockNum(UI::ThemeItemUI::SetsToNextChapter())); // the next chapter
    EXPECT_FALSE(locked->progressRoot->activeSelf());
    locked->OnClick(); // ignored
    // Gives a scene change time to show itself if the click had started one.
    engine.StepSeconds(1.0);
    EXPECT_EQ(ActiveScene(), "HomeScene");
}

TEST_F(ThemeLibraryTest, AThemeWithEverySetFinishedIsMarkedFinished) {
    // Together with 1001 from the set-up this completes theme 1. Both set rewards are claimed, so
    // neither of them can account for the red point below.
    Own(1002, 3, true);
    Player().GetSetData(1002)->isGetReward = true;
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    UI::ThemeItemUI* cell = CellOf(*library, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isFinished());
    EXPECT_TRUE(Player().IsThemeFinished(1));
    EXPECT_TRUE(cell->finishRoot->activeSelf());
    EXPECT_FALSE(cell->progressRoot->activeSelf());
    EXPECT_TRUE(cell->redPointRoot->activeSelf()); // the series reward waits
}

TEST_F(ThemeLibraryTest, ALockedChapterButtonIgnoresClicks) {
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    UI::ThemeChapterButton* next = nullptr;
    // addChapter is an offset from the shown chapter: with chapter 1 shown, an offset of 1 leads
    // to chapter 2.
    for (const auto& button : library->chapterBtnList)
        if (button && button->addChapter == 1) next = button.get();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->chapter(), 2);
    EXPECT_TRUE(next->lockObj->activeSelf());
    // Calls the handler directly, so the refusal has to come from the handler and not from a
    // disabled button.
    next->OnBtnClick();
    EXPECT_EQ(library->shownChapter(), 1);
    for (const auto& button : library->chapterBtnList) {
        if (button && button->addChapter < 0) {
            EXPECT_FALSE(button->gameObject()->activeSelf()); // chapters 0, -1
        }
    }
}

TEST_F(ThemeLibraryTest, TheVisitedChapterAndCellAreRememberedOnce) {
    Player().GetPlayerData()->SetThemeChapter(2);
    Library::RememberVisit(2, 1);
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->shownChapter(), 2);
    EXPECT_FLOAT_EQ(library->mThemeListView->normalizedPosition().x, 0.0f); // the fill scrolls to the start
    library->Close();
    engine.Step();
    library = Open();
    EXPECT_EQ(library->shownChapter(), 2); // themeChapter again
    library->Close();
    engine.Step();

    Library::RememberVisit(0, 0); // back from an activity theme
    library = Open();
    // A remembered chapter of 0 selects the second page, which lists the activity themes and hides
    // the chapter buttons.
    EXPECT_EQ(library->shownPage(), 1);
    EXPECT_EQ(Ids(*library), (std::vector<int>{5, 6})); // season 1 before season 0
    EXPECT_EQ(library->unlockTxt->text(), LocalizationMgr::GetText("Collection_page_end"));
    EXPECT_FALSE(library->chapterBtnRoot->activeSelf());
}

TEST_F(ThemeLibraryTest, ACellEntersItsThemeAndTheLibraryRemembersIt) {
    Library* library = Open();
    ASSERT_NE(library, nullptr);
    UI::ThemeItemUI* cell = CellOf(*library, 1);
    ASSERT_NE(cell, nullptr);
    cell->OnClick();
    // The click starts a scene change that takes many frames. The wait is bounded, so the check
    // after it reports a change that did not happen.
    StepUntilScene("ThemeScene1");
    EXPECT_EQ(ActiveScene(), "ThemeScene1");
    EXPECT_EQ(Windows().FindWindow<Library>(), nullptr);
    // The default of -1 differs from both expected values, so a key that was not written fails the
    // check. The chapter is 1, and theme 1 is the first cell, index 0.
    EXPECT_EQ(UserDataManager::Instance()->GetInt(Library::kLastChapterKey, -1, true, StoreCategory::Currencies), 1);
    EXPECT_EQ(UserDataManager::Instance()->GetInt(Library::kLastViewIndexKey, -1, true, StoreCategory::Currencies), 0);
}

} // namespace
} // namespace Game::Testing
