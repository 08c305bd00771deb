/*
 * Opens the game's common windows through a UIMgr and checks their texts, buttons, callbacks and
 * timing. Tests click by hierarchy path, in which an opened window has "(Clone)" after its name,
 * or call the window's methods directly. They move time on by stepping the harness, and Frames
 * also ticks the manager before each step. A close shows at once in HasClose and FindEntry, but
 * the object itself goes at the end of a frame, so several tests step once before they open the
 * next window.
 */
#include <gtest/gtest.h>

#include "../LoaderModules.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/NetHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/ui/BlackborderUI.h"
#include "game/ui/ExitUI.h"
#include "game/ui/GameHintIconUI.h"
#include "game/ui/GameHintOneBtnUI.h"
#include "game/ui/GameTipsUI.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/NetConnectingUI.h"
#include "game/ui/SwitchUI.h"
#include "game/ui/ToolTipsUI.h"
#include "tests/game/WindowFrameTemplates.h"

namespace Game::UI {
namespace {

class CommonWindowsTest : public ::testing::Test {
protected:
    CommonWindowsTest() { engine::Screen::SetResolution(1080, 1920, false); }
    static bool Click(const std::string& path) { return engine::ui::EventSystem::current().ClickPath(path); }
    // Frames of 1/60 s with the manager ticking first, as the boot component does.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            manager.Tick();
            harness.Step();
        }
    }
    // The order of these members matters: the engine is built first and destroyed last, so the
    // loaders, templates and manager live within its lifetime.
    engine::testing::TestEngine harness;
    Game::Testing::LoaderModules loaders;
    Testing::WindowFrameTemplates frame;
    UIMgr manager;
};

TEST_F(CommonWindowsTest, HintDialogShowsItsTextAndItsButtonsRunTheCallbackThenClose) {
    auto* hint = static_cast<GameHintUI*>(manager.Open("GameHintUI", std::string("Network failed")));
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->tipsTxt->text(), "Network failed");
    int ok = 0;
    hint->OnClick = [&] { ++ok; };
    EXPECT_TRUE(engine::ui::EventSystem::current().ClickPath("GameHintUI(Clone)/Panel/OkButton"));
    EXPECT_EQ(ok, 1);
    EXPECT_TRUE(hint->HasClose());

    auto* plain = static_cast<GameHintUI*>(manager.Open("GameHintUI", std::string("x")));
    // No frame has passed since the first dialog closed, yet Open must already make a new instance
    // instead of handing back the closed one.
    EXPECT_NE(plain, hint);
    plain->OnCancelBtnClick(); // no callback set: only closes
    EXPECT_TRUE(plain->HasClose());
}

TEST_F(CommonWindowsTest, DialogButtonsRunTheirCallbackOnceThenClose) {
    // A row names one button of one window and the callback it must run; the other counter has to
    // stay 0.
    struct Case {
        const char* window;
        const char* button;
        bool runsOk;
        bool runsCancel;
    };
    for (const Case& c :
         {Case{"GameHintUI", "OkButton", true, false}, Case{"GameHintUI", "CancelButton", false, true},
          Case{"GameHintOneBtnUI", "OkButton", true, false}, Case{"GameHintIconUI", "OkButton", true, false},
          Case{"NetHintUI", "OkButton", true, false}}) {
        SCOPED_TRACE(std::string(c.window) + " " + c.button);
        UIObject* window = manager.Open(c.window, std::string("Network failed"));
        ASSERT_NE(window, nullptr);
        int ok = 0, cancel = 0;
        // The callbacks are members of the separate window classes, so the type found here decides
        // how the counters are hooked up.
        if (auto* two = dynamic_cast<GameHintUI*>(window)) {
            two->OnClick = [&] { ++ok; };
            two->OnCancelClick = [&] { ++cancel; };
        } else if (auto* one = dynamic_cast<GameHintOneBtnUI*>(window)) {
            one->OnClick = [&] { ++ok; };
        } else if (auto* icon = dynamic_cast<GameHintIconUI*>(window)) {
            icon->OnClick = [&] { ++ok; };
        } else if (auto* net = dynamic_cast<NetHintUI*>(window)) {
            // ShowMessage sets the text and the callback together, and its text replaces the one
            // given at opening.
            net->ShowMessage("No network", [&] { ++ok; });
            EXPECT_EQ(net->tipsTxt->text(), "No network");
        }
        EXPECT_TRUE(Click(std::string(c.window) + "(Clone)/Panel/" + c.button));
        EXPECT_EQ(ok, c.runsOk ? 1 : 0);
        EXPECT_EQ(cancel, c.runsCancel ? 1 : 0);
        EXPECT_TRUE(window->HasClose());
        // The manager drops the window on the click itself. The step below is still needed: the
        // first two rows use the same window, and a closed instance left standing would share its
        // path with the next one.
        EXPECT_EQ(manager.FindEntry(c.window), nullptr);
        harness.Step(); // the instance goes at the end of the frame
    }
}

TEST_F(CommonWindowsTest, IconHintShowsTheTextAndTheNeededAmountOfItsData) {
    auto* hint = static_cast<GameHintIconUI*>(manager.Open("GameHintIconUI", HintIconData(3, 12, "Not enough bricks")));
    ASSERT_TRUE(hint->data.has_value());
    EXPECT_EQ(hint->tipsTxt->text(), "Not enough bricks");
    EXPECT_EQ(hint->needItemTxt->text(), "12");
    EXPECT_EQ(manager.Open("GameHintIconUI", HintIconData(1, 1, "other")), hint); // already open: the same instance
    // Still 12 and not 1: a second Open while the window is up does not pass its new data on.
    EXPECT_EQ(hint->needItemTxt->text(), "12");
    manager.Close("GameHintIconUI");
    auto* other = static_cast<GameHintIconUI*>(manager.Open("GameHintIconUI", std::string("text")));
    EXPECT_FALSE(other->data.has_value()); // not icon data: nothing kept
    EXPECT_EQ(other->tipsTxt->text(), "");
}

TEST_F(CommonWindowsTest, LoadingAndConnectingScreensBlockTheWindowsBelowButATipDoesNot) {
    // The click is aimed at a dialog under the overlay. Below LoadingUI and NetConnectingUI it
    // returns false and the dialog stays open; below GameTipsUI it reaches the button.
    for (const char* overlay : {"LoadingUI", "NetConnectingUI", "GameTipsUI"}) {
        SCOPED_TRACE(overlay);
        auto* hint = static_cast<GameHintOneBtnUI*>(manager.Open("GameHintOneBtnUI", std::string("x")));
        manager.Open(overlay);
        const bool blocks = std::string(overlay) != "GameTipsUI";
        EXPECT_EQ(Click("GameHintOneBtnUI(Clone)/Panel/OkButton"), !blocks);
        EXPECT_EQ(hint->HasClose(), !blocks);
        manager.Close(overlay);
        // Needed after the blocked passes, where the dialog is still open and the next Open would
        // return that same instance.
        manager.Close("GameHintOneBtnUI");
        harness.Step();
    }
}

TEST_F(CommonWindowsTest, TipFadesAfterASecondAndClosesItself) {
    auto* tip = static_cast<GameTipsUI*>(manager.Open("GameTipsUI", std::string("Saved")));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipsTxt->text(), "Saved");
    Frames(59);
    EXPECT_FLOAT_EQ(tip->canvas->alpha, 1.0f); // still waiting the first second
    // Now 89 frames or about 1.48 s have run, so the fade that began after the first second is
    // about half done and alpha is near 0.5.
    Frames(30);
    EXPECT_LT(tip->canvas->alpha, 0.6f);
    EXPECT_GT(tip->canvas->alpha, 0.4f);
    EXPECT_FALSE(tip->HasClose());
    // At 129 frames, about 2.15 s, the tip object may already be gone, so the manager is asked and
    // the pointer is left alone.
    Frames(40);
    EXPECT_EQ(manager.FindEntry("GameTipsUI"), nullptr); // closed itself at about 2 s
}

TEST_F(CommonWindowsTest, LoadingScreenEndsOnlyAfterItsMinimumTime) {
    auto* loading = static_cast<LoadingUI*>(manager.Open("LoadingUI"));
    ASSERT_NE(loading, nullptr);
    // The checks fall at 0.5 s, 1.9 s and 2.1 s after opening, which puts the minimum time between
    // the last two.
    harness.StepSeconds(0.5);
    EXPECT_FALSE(loading->isEnd);
    harness.StepSeconds(1.4);
    EXPECT_FALSE(loading->isEnd);
    harness.StepSeconds(0.2);
    EXPECT_TRUE(loading->isEnd);
}

TEST_F(CommonWindowsTest, CurtainCallbacksRunAtTheEndOfItsAnimations) {
    // A row pairs a window with the names of its covering and uncovering animator states. IsName
    // compares these strings, so they must match the animator's spelling exactly.
    struct Case {
        const char* window;
        const char* closing;
        const char* opening;
    };
    for (const Case& c : {Case{"SwitchUI", "Cutscene_Close", "Cutscene_Open"},
                          Case{"BlackborderUI", "Black border_Ani_Star", "Black border_Ani_End"}}) {
        SCOPED_TRACE(c.window);
        auto* curtain = dynamic_cast<CurtainWindow*>(manager.Open(c.window));
        ASSERT_NE(curtain, nullptr);
        auto* group = curtain->GetComponent<engine::ui::CanvasGroup>();
        int covered = 0, opened = 0;
        curtain->ShowFrame([&] { ++covered; });
        EXPECT_TRUE(curtain->anim->GetCurrentAnimatorStateInfo().IsName(c.closing));
        // 15 frames are 0.25 s and leave alpha at about half, so the curtain needs about 0.5 s.
        // The 20 frames after that carry it past the end, where the callback runs.
        harness.Step(15);
        EXPECT_EQ(covered, 0);
        EXPECT_NEAR(group->alpha, 0.5f, 0.05f); // the curtain fades in
        harness.Step(20);
        EXPECT_EQ(covered, 1);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        EXPECT_FALSE(curtain->HasClose());
        curtain->HideFrame([&] { ++opened; });
        EXPECT_TRUE(curtain->anim->GetCurrentAnimatorStateInfo().IsName(c.opening));
        // 20 frames bring alpha below half but do not reach the end, so neither the callback nor
        // the close may have happened yet.
        harness.Step(20);
        EXPECT_EQ(opened, 0);
        EXPECT_LT(group->alpha, 0.5f);
        EXPECT_FALSE(curtain->HasClose());
        // The reference turns false once its object is destroyed, so it can still be tested after
        // the curtain has closed, when the raw pointer must not be used.
        engine::Ref<CurtainWindow> alive = curtain;
        harness.Step(15);
        EXPECT_EQ(opened, 1);
        // The covering callback must not run a second time when the curtain opens.
        EXPECT_EQ(covered, 1);
        EXPECT_EQ(manager.FindEntry(c.window), nullptr); // the open end closes the curtain
        EXPECT_FALSE(alive);
    }
}

TEST_F(CommonWindowsTest, CurtainWithoutAnimatorRunsItsCallbacksAtOnce) {
    // The component is put on a bare object, so it has no animator whose end could trigger the
    // callbacks. Both must run inside the call, and HideFrame must still close the window.
    auto* curtain = engine::GameObject::Create("SwitchUI")->AddComponent<SwitchUI>();
    int covered = 0, opened = 0;
    curtain->ShowFrame([&] { ++covered; });
    EXPECT_EQ(covered, 1);
    curtain->HideFrame([&] { ++opened; });
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(curtain->HasClose());
}

TEST_F(CommonWindowsTest, ConnectingTipShowsOnlyAfterFourRealTimeSteps) {
    auto* connecting = static_cast<NetConnectingUI*>(manager.Open("NetConnectingUI"));
    ASSERT_NE(connecting, nullptr);
    EXPECT_FALSE(connecting->tipsRoot->activeSelf());
    engine::Time::SetTimeScale(0.0f); // real time runs on
    // The tip needs four steps of 0.1 s: 0.35 s is short of them, and the 0.1 s added next goes
    // past.
    harness.StepSeconds(0.35);
    EXPECT_FALSE(connecting->tipsRoot->activeSelf());
    harness.StepSeconds(0.1);
    EXPECT_TRUE(connecting->tipsRoot->activeSelf());

    auto* quick = static_cast<NetConnectingUI*>(manager.Open("NetConnectingUI"));
    EXPECT_EQ(quick, connecting);
    manager.Close("NetConnectingUI");
    // A new instance starts its wait from zero, so the 0.45 s of the first one must not count
    // here.
    auto* again = static_cast<NetConnectingUI*>(manager.Open("NetConnectingUI"));
    harness.StepSeconds(0.2);
    manager.Close("NetConnectingUI"); // finished within 0.4 s: the tip never showed
    // No frame has run since the close, so the instance still exists and can be read.
    EXPECT_FALSE(again->tipsRoot->activeSelf());
    // The time scale is static, so it is set back and doesn't stay at 0 after this test.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CommonWindowsTest, ExitConfirmationLeavesOnlyWhenThereIsAStage) {
    auto* exit = static_cast<ExitUI*>(manager.Open("ExitUI"));
    EXPECT_TRUE(Click("ExitUI(Clone)/Panel/OkButton"));
    EXPECT_FALSE(exit->HasClose()); // outside the build scene OK does nothing
    int left = 0;
    // The static hook decides the outcome: when it returns true, the window closes. It captures a
    // local by reference, so it has to be cleared before the test ends.
    ExitUI::SetStageExit([&] {
        ++left;
        return true;
    });
    EXPECT_TRUE(Click("ExitUI(Clone)/Panel/OkButton"));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(exit->HasClose());
    harness.Step();

    auto* stay = static_cast<ExitUI*>(manager.Open("ExitUI"));
    EXPECT_TRUE(Click("ExitUI(Clone)/Panel/CancelButton"));
    // Cancel closes the window without calling the hook, so the count stays at 1.
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(stay->HasClose());
    ExitUI::SetStageExit(nullptr);
}

TEST_F(CommonWindowsTest, ToolTipHidesOnAnyPress) {
    auto* tip = engine::GameObject::Create("Tip")->AddComponent<ToolTipsUI>();
    // A frame without a press must leave the tip showing; otherwise the check after the press
    // would prove nothing.
    harness.Step();
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    engine::Input::PointerDown(3, {10, 10});
    harness.Step();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
}

} // namespace
} // namespace Game::UI
