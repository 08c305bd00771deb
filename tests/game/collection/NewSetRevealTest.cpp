/*
 * Follows a newly won or bought set from its reveal window to the box flying off, and checks what
 * the theme scene and the unlock list do with it. Reveal opens the window with a set id and a
 * source; stepping the engine then moves its timeline past the quality mark and the box-shown
 * mark. A high-quality set passes to a window of its own, while other sets wait for the close
 * button. Where a test loops over cases, it closes all windows and runs a step so the next case
 * starts from an empty screen.
 */
#include "engine/tween/TweenManager.h"
#include "engine/ui/Input.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/CheckThemeModelUI.h"
#include "game/collection/FlyBoxUI.h"
#include "game/collection/GetHighQualitytUI.h"
#include "game/collection/GetNewSetUI.h"
#include "game/collection/PlayerUnlockedUI.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/shop/SetBoxItemUI.h"
#include "tests/game/collection/ThemeFixture.h"

namespace Game::Testing {
namespace {

class NewSetRevealTest : public ThemeFixture {
protected:
    // Returns null when no such window is open after the call.
    UI::GetNewSetUI* Reveal(int setId, NewSetSource source) {
        Windows().Open("GetNewSetUI", NewSetPopupArgs{setId, 0, source});
        return Windows().FindWindow<UI::GetNewSetUI>();
    }
    // Past the timeline's box-shown mark.
    void PlayTimeline() { engine.StepSeconds(3.2); }
    // Replaces the owned sets with the first ids of the list, up to five. For example, a count of
    // 3 leaves 1001, 1002 and 1003.
    static void OwnSets(int count) {
        auto& sets = Player().GetPlayerData()->openSets;
        sets.clear();
        for (int id : {1001, 1002, 1003, 1004, 2001}) {
            if (static_cast<int>(sets.size()) == count) break;
            sets.push_back(id);
        }
    }
};

TEST_F(NewSetRevealTest, AHighQualitySetHandsOverToItsWindow) {
    struct Case {
        int setId;
        bool high;
    };
    for (const Case& set : {Case{2004, true}, Case{2003, false}}) { // 32 and 27 pieces, 28 the threshold
        SCOPED_TRACE(set.setId);
        UI::GetNewSetUI* reveal = Reveal(set.setId, NewSetSource::CardChoiceUI);
        ASSERT_NE(reveal, nullptr);
        EXPECT_EQ(reveal->highQuality(), set.high);
        engine.StepSeconds(1.7); // past the quality mark
        EXPECT_EQ(Windows().FindWindow<UI::GetHighQualitytUI>() != nullptr, set.high);
        // This brings the total to 3.8 s. The high-quality reveal has closed itself by then, 2 s
        // after handing over, while the ordinary one is still open and waiting for the player.
        engine.StepSeconds(2.1);
        EXPECT_EQ(Windows().FindWindow<UI::GetNewSetUI>() == nullptr, set.high); // closed 2 s after the hand-over
        Windows().CloseAll();
        engine.Step();
    }
}

TEST_F(NewSetRevealTest, TheThirdAndFourthShopSetLeadToTheStoryAndTheGuide) {
    struct Case {
        int owned;
        bool hand;
        const char* call;
    };
    // The number of owned sets picks the follow-up: at three the hand is shown and closing starts
    // story dialogue 5, at four there is no hand and closing starts guide 9. Set 1002 is in both
    // lists, so revealing it does not need another entry.
    for (const Case& step :
         {Case{3, true, "StoryDialogueMgr.ShowDialogue(5)"}, Case{4, false, "GuideMgr.ShowGuide(9)"}}) {
        SCOPED_TRACE(step.owned);
        OwnSets(step.owned);
        // Recording has to run before the close click, because the story and guide calls are found
        // in the log by their text.
        CallLog::StartRecording();
        UI::GetNewSetUI* reveal = Reveal(1002, NewSetSource::BuyLimitedSale);
        engine.StepSeconds(0.2);
        EXPECT_EQ(reveal->HandObj->activeSelf(), step.hand);
        PlayTimeline();
        ASSERT_TRUE(reveal->boxShown());
        reveal->OnCloseBtnClick();
        EXPECT_GE(IndexOf(step.call), 0);
        EXPECT_NE(Windows().FindWindow<UI::FlyBoxUI>(), nullptr);
        Windows().CloseAll();
        engine.Step();
    }
}

TEST_F(NewSetRevealTest, SkipJumpsToTheEndOnceTheBoxExists) {
    UI::GetNewSetUI* reveal = Reveal(1001, NewSetSource::CardChoiceUI);
    ASSERT_NE(reveal, nullptr);
    // Skipping needs the box, which is created shortly after opening, so the test waits for it and
    // asserts that it is there.
    engine.StepSeconds(0.3);
    ASSERT_NE(reveal->boxObject(), nullptr);
    reveal->OnSkipBtnClick();
    // The jump to the end and the hidden button take effect inside the click. The faster animator
    // and the disabled timeline are checked two steps later.
    EXPECT_DOUBLE_EQ(reveal->timeline->time(), reveal->timeline->duration());
    EXPECT_FALSE(reveal->skipBtn->gameObject()->activeSelf());
    engine.Step(2);
    EXPECT_FLOAT_EQ(reveal->BoxAnimator->speed, UI::GetNewSetUI::kSkipAnimatorSpeed);
    EXPECT_FALSE(reveal->timeline->enabled());
}

TEST_F(NewSetRevealTest, ADragPausesTheSpinAndTurnsTheBox) {
    UI::GetNewSetUI* reveal = Reveal(1001, NewSetSource::CardChoiceUI);
    PlayTimeline();
    ASSERT_TRUE(reveal->boxShown());
    engine::Input::PointerDown(-1, {500.0f, 500.0f});
    engine.Step();
    EXPECT_TRUE(reveal->dragging());
    // The spin turns setBoxRoot and the drag turns the box beneath it. Reading both transforms
    // shows that one stands still while the other moves.
    const engine::Vector3 spin = reveal->setBoxRoot->localEulerAngles();
    const engine::Quaternion before = reveal->boxObject()->transform()->localRotation();
    engine::Input::PointerMove(-1, {560.0f, 500.0f});
    engine.Step();
    engine.Step();
    EXPECT_EQ(reveal->setBoxRoot->localEulerAngles(), spin); // paused
    EXPECT_NE(reveal->boxObject()->transform()->localRotation(), before);
    engine::Input::PointerUp(-1, {560.0f, 500.0f});
    engine.Step(3);
    EXPECT_FALSE(reveal->dragging());
    EXPECT_NE(reveal->setBoxRoot->localEulerAngles(), spin); // spinning again
}

TEST_F(NewSetRevealTest, WithoutItsRowsTheRevealStillCloses) {
    // No set has this id, so no box can be made. The window must still open, run its time and
    // close on the button.
    UI::GetNewSetUI* reveal = Reveal(424242, NewSetSource::CardChoiceUI);
    ASSERT_NE(reveal, nullptr);
    PlayTimeline();
    EXPECT_EQ(reveal->boxObject(), nullptr);
    reveal->OnCloseBtnClick();
    engine.Step();
    EXPECT_EQ(Windows().FindWindow<UI::GetNewSetUI>(), nullptr);
}

TEST_F(NewSetRevealTest, ClosingTheRevealForgetsTheChosenCards) {
    CardBoxMgr* boxes = CardBoxMgr::Instance();
    ASSERT_NE(boxes, nullptr);
    boxes->AddChosenCard(3);
    ASSERT_NE(Reveal(2003, NewSetSource::CardChoiceUI), nullptr);
    PlayTimeline();
    // Closed by name instead of through the button, so the chosen cards must be cleared by the
    // closing itself, not by the click handler.
    Windows().Close("GetNewSetUI");
    engine.Step(2);
    EXPECT_TRUE(boxes->chosenCardIds.empty());
}

TEST_F(NewSetRevealTest, ASetBoughtInTheThemeSceneBecomesBuildableThere) {
    Own(1001, 2, true);
    UI::ThemeSceneRoot* root = EnterTheme(ThemeSceneMode::Normal, 2);
    ASSERT_NE(root, nullptr);
    // The reveal adds its own overlay camera to the theme scene's stack and must take it off when
    // it closes, so the size is noted beforehand.
    const std::size_t stacked = root->MainCamera->cameraStack.size();
    root->ShowCheckThemeModelUI(1004);
    // The coins must be there before the buy click, which opens the reveal at once.
    Player().SetCurrency(CurrencyType::COIN, 100, false);
    Windows().FindWindow<UI::CheckThemeModelUI>()->OnBuyBtnClick();
    UI::GetNewSetUI* reveal = Windows().FindWindow<UI::GetNewSetUI>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(root->MainCamera->cameraStack.size(), stacked + 1);
    PlayTimeline();
    reveal->OnCloseBtnClick();
    engine.Step();
    EXPECT_EQ(Windows().FindWindow<UI::GetNewSetUI>(), nullptr);
    EXPECT_NE(Windows().FindWindow<UI::FlyBoxUI>(), nullptr); // the box still flies
    EXPECT_EQ(root->MainCamera->cameraStack.size(), stacked);
    // The bought set's slot must hold exactly one button, the one for building. A count of 2 would
    // mean that the earlier button was left beside it.
    engine::Transform* buttons = root->modelRoot->GetChild(1)->Find("Button");
    ASSERT_EQ(buttons->childCount(), 1);
    EXPECT_EQ(buttons->GetChild(0)->gameObject()->name, "ThemeModelBtn(Clone)");
    // The theme camera's control must be enabled again once the windows over the scene have
    // closed, or the player could no longer move the view.
    EXPECT_TRUE(engine::FindObjectOfType<UI::ThemeCameraOpt>()->enabled());
    engine.StepSeconds(3.0);
    EXPECT_EQ(Windows().FindWindow<UI::FlyBoxUI>(), nullptr); // closed by the landing box
}

TEST_F(NewSetRevealTest, AHighQualitySetBoughtInTheThemeSceneIsToldToItToo) {
    Player().UnlockTheme(4);
    UI::ThemeSceneRoot* root = EnterTheme(ThemeSceneMode::Normal, 4);
    ASSERT_NE(root, nullptr);
    root->ShowCheckThemeModelUI(2004); // 32 pieces: high quality
    Player().SetCurrency(CurrencyType::COIN, 100, false);
    Windows().FindWindow<UI::CheckThemeModelUI>()->OnBuyBtnClick();
    // 4 s covers the quality mark and the 2 s after it, so the first reveal is gone and only the
    // high-quality window can tell the scene about the purchase.
    engine.StepSeconds(4.0);
    auto* high = Windows().FindWindow<UI::GetHighQualitytUI>();
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(Windows().FindWindow<UI::GetNewSetUI>(), nullptr);
    high->OnCloseBtnClick();
    engine.Step();
    engine::Transform* buttons = root->modelRoot->GetChild(1)->Find("Button");
    ASSERT_EQ(buttons->childCount(), 1);
    EXPECT_EQ(buttons->GetChild(0)->gameObject()->name, "ThemeModelBtn(Clone)");
    EXPECT_TRUE(engine::FindObjectOfType<UI::ThemeCameraOpt>()->enabled());
}

TEST_F(NewSetRevealTest, TheUnlockListFliesEveryBoxThenCloses) {
    Player().UnlockTheme(3); // sets 2001 and 2002
    FinishSessionState state;
    state.unlockedThemeIDs = {3};
    Player().SetFinishSessionState(state);
    Windows().Open("PlayerUnlockedUI");
    auto* list = Windows().FindWindow<UI::PlayerUnlockedUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->countText->text(), "2");
    // The boxes in the cells are made over the first frames, so they are looked at after three
    // steps.
    engine.Step(3);
    ASSERT_NE(list->cells()[1]->boxObj, nullptr);
    list->OnCloseBtnClick();
    engine.StepSeconds(0.25);
    EXPECT_NE(Windows().FindWindow<UI::FlyBoxUI>(), nullptr);
    // A quarter of a second after the click the fly window is open, but the second box is still in
    // its cell: the boxes leave one after another. A second later the list has closed.
    EXPECT_EQ(list->cells()[1]->boxObj->transform()->parent()->gameObject()->name, "RewardSetUI(Clone)");
    engine.StepSeconds(1.0);
    EXPECT_EQ(Windows().FindWindow<UI::PlayerUnlockedUI>(), nullptr);
}

TEST_F(NewSetRevealTest, AnEmptyUnlockListClosesWithoutAFlyWindow) {
    Player().SetFinishSessionState(FinishSessionState{});
    Windows().Open("PlayerUnlockedUI");
    auto* list = Windows().FindWindow<UI::PlayerUnlockedUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->countText->text(), "0");
    list->OnCloseBtnClick();
    // With nothing to fly the list still does not close at once: it is open after 0.5 s and gone
    // after 1.1 s.
    engine.StepSeconds(0.5);
    EXPECT_EQ(Windows().FindWindow<UI::FlyBoxUI>(), nullptr);
    EXPECT_NE(Windows().FindWindow<UI::PlayerUnlockedUI>(), nullptr);
    engine.StepSeconds(0.6);
    EXPECT_EQ(Windows().FindWindow<UI::PlayerUnlockedUI>(), nullptr);
}

} // namespace
} // namespace Game::Testing
