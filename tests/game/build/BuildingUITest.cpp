/*
 * Drives the build stage's HUD through engine frames and checks what the player would see: skins,
 * camera views, book, step effect, tip button with its rewarded video, and the scene logic that
 * starts a build and plays music. The fixtures register the skins, enter the stage, build its root
 * and attach the HUD; a test that starts the part runs the HUD's Init before the stage's.
 * BuildingUITest calls the HUD's handlers directly, while HudPressTest sends clicks through the
 * event system, where a handler bound twice would show. Time passes by stepping the engine, so
 * many checks hold only at the moment they are made.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/QualitySettings.h"
#include "engine/ui/EventSystem.h"
#include "game/build/BookFlipView.h"
#include "game/build/BuildHud.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildSkins.h"
#include "game/build/BuildingUI.h"
#include "game/build/CameraController.h"
#include "game/build/DrawingLogic.h"
#include "game/build/EffectLogic.h"
#include "game/content/HotUpdateConfig.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/audio/BackgroundMusicPlayer.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/NetHintUI.h"
#include "tests/game/AdsScript.h"

#include <gtest/gtest.h>

#include <set>

namespace Game::Testing {
namespace {

// The build stage with its HUD, before the stage root starts.
class BuildingUITest : public BuildFixture {
protected:
    // The templates are registered first, so that the skins built in code exist before Init asks
    // for them. Init itself is left to the tests, because some of them look at the HUD without a
    // started stage.
    BuildingUITest() {
        BuildSkins::RegisterTemplates();
        scenes.EnterBuildStage(kModel);
        stage = BuildScene::BuildStage();
        hud = BuildHud::AddTo(*stage);
        engine.Step(); // the HUD starts
    }
    // The HUD goes first: its Init makes the book and effect that the scene logic also waits for
    // before it starts the stage.
    void StartStage() {
        hud->Init();
        stage->Init();
    }
    // Sets the balance to exactly count, whatever it was: with 5 tips, Tips(2) spends 5 and adds
    // 2. The label is refreshed by hand so that it matches the new balance before a test reads it.
    void Tips(int count) {
        player->SpendCurrency(CurrencyType::TIPITEM, player->GetCurrency(CurrencyType::TIPITEM), false);
        if (count > 0) player->AddCurrency(CurrencyType::TIPITEM, count, false);
        hud->RefreshAutoLabel();
    }
    // An absent window and a window without its text field both give an empty string, so a
    // comparison with a hint fails instead of crashing.
    std::string NetHintText() const {
        auto* hint = ui.FindWindow<UI::NetHintUI>("NetHintUI");
        return hint && hint->tipsTxt ? hint->tipsTxt->text() : "";
    }

    // Members are built before the constructor body runs, so the sound manager and the ad script
    // exist by the time the HUD is added.
    SoundEffectManager sounds;
    Game::Testing::AdsScript adScript;
    // Borrowed from BuildHud::AddTo; the fixture does not delete it.
    BuildingUI* hud = nullptr;
};

TEST_F(BuildingUITest, InitPutsOnThePlayersFourSkinsAndBindsTheBookAndEffect) {
    hud->Init();
    for (const auto* skin : {&hud->drawingSkin, &hud->desktopSkin, &hud->effectSkin, &hud->traySkin})
        EXPECT_TRUE(*skin);
    ASSERT_TRUE(hud->drawingLogic);
    ASSERT_TRUE(hud->effectLogic);
    EXPECT_EQ(hud->drawingLogic->hud(), hud);
    EXPECT_EQ(hud->drawingSkin->transform()->parent(), hud->drawingRoot.get());
    // The book shows the picture cameras' texture.
    ASSERT_TRUE(hud->drawingLogic->rawImage);
    // Raw pointers are compared, so book and camera must share one texture object: what the camera
    // draws is what the book shows.
    EXPECT_EQ(hud->drawingLogic->rawImage->texture.get(), BuildingUI::ModelTexture());
    EXPECT_EQ(hud->cameraRoot1->targetTexture.get(), BuildingUI::ModelTexture());
}

// With hot update on, a skin is asked for by its asset name (the last part of its path) from the
// current package; the skins built in code answer when the package holds no such asset.
TEST_F(BuildingUITest, EverySkinOfTheTablesIsPutOnWithHotUpdateOnAndOff) {
    const AvatarPartType kinds[] = {AvatarPartType::Drawing, AvatarPartType::Desktop, AvatarPartType::Effect,
                                    AvatarPartType::Tray};
    for (const bool hotUpdate : {false, true}) {
        HotUpdateConfig::hotUpdate = hotUpdate;
        for (const int id : {9999, 1001, 1002, 1003}) {
            // The skin has to be owned before it is put on; an id the player lacks is refused, as
            // the test of unowned skins shows.
            for (const AvatarPartType kind : kinds) player->AddAvatarItem(kind, id, false);
            hud->ChangeDrawing(id);
            hud->ChangeDesktop(id);
            hud->ChangeEffect(id);
            hud->ChangeTray(id);
            // Gives the four changes a few frames to settle before the names are read.
            engine.Step(4);
            // The id 9999 has no number in its skin names: they contain "Default", while 1002, for
            // example, must give names containing "1002".
            const std::string look = id == 9999 ? "Default" : std::to_string(id);
            for (const auto* skin : {&hud->drawingSkin, &hud->desktopSkin, &hud->effectSkin, &hud->traySkin}) {
                ASSERT_TRUE(*skin) << id << " hot update " << hotUpdate;
                EXPECT_NE((*skin)->name.find(look), std::string::npos) << (*skin)->name;
            }
            EXPECT_TRUE(hud->drawingLogic && hud->effectLogic) << id;
        }
    }
    // The flag is shared by the whole process, so it is put back for the tests that follow.
    HotUpdateConfig::hotUpdate = false;
    // Covers all eight rounds: falling back to a skin built in code must not log a missing
    // resource.
    EXPECT_FALSE(engine.log().Contains(engine::LogType::Error, "Not Exist Resource File"));
}

// The open step of the model template is the guide the player sees: each of its bricks lies on
// the ghost of the same record, also after the view is panned and turned; the tray icons of the
// kinds of the step stand side by side.
TEST_F(BuildingUITest, TheTemplatesOpenStepLiesOnItsGhostsAndTheTrayIconsStandInARow) {
    StartStage();
    engine.StepSeconds(0.5); // the step's turn and moves end
    // A failed ASSERT inside the lambda leaves only the lambda; the test goes on with its next
    // step.
    const auto expectGuideOnGhosts = [&](const char* when) {
        ASSERT_FALSE(stage->pendingTargets.empty());
        for (const auto& ghost : stage->pendingTargets) {
            ASSERT_TRUE(ghost && ghost->buildData && ghost->buildData->brickObject);
            // World positions are compared, so the check holds even if guide and ghost hang under
            // different parents.
            const engine::Vector3 guide = ghost->buildData->brickObject->transform()->position();
            EXPECT_LT(glm::length(guide - ghost->transform()->position()), 1e-3f)
                << when << ": brick " << ghost->BricksID;
        }
    };
    expectGuideOnGhosts("after the step starts");
    engine::Transform* view = hud->cameraController->target.get();
    // Moving the camera's target pans the view. The turn follows at once, and the second of
    // stepping lets it end before the positions are compared.
    view->SetLocalPosition(view->localPosition() + engine::Vector3(-2.0f, 0.0f, 1.5f));
    hud->OnLeftClick();
    engine.StepSeconds(1.0);
    expectGuideOnGhosts("after a pan and a quarter turn");

    // Two icons at the same x would fall into one entry of the set: three icons on two places give
    // 2 against 3.
    std::set<float> xs;
    for (const auto& icon : stage->trayIcons) xs.insert(icon->transform()->localPosition().x);
    EXPECT_EQ(xs.size(), stage->trayIcons.size());
    // One icon has no neighbour to measure. With more, the set is sorted, so its first two entries
    // are the leftmost pair; the small slack allows for float rounding.
    if (xs.size() > 1) {
        EXPECT_GE(*std::next(xs.begin()) - *xs.begin(), BE::BuildStageRoot::kTrayIconSpacing - 1e-4f);
    }
}

TEST_F(BuildingUITest, ASkinNotOwnedLeavesBookDeskAndEffectWithoutOneAndTheTrayAsItWas) {
    hud->Init();
    // Held from before the refused change, to tell the same tray from a new one that looks alike.
    engine::Ref<engine::GameObject> tray = hud->traySkin;
    hud->ChangeDesktop(1001);
    hud->ChangeTray(1001);
    engine.Step();
    EXPECT_FALSE(hud->desktopSkin);
    EXPECT_EQ(hud->traySkin.get(), tray.get());
    EXPECT_TRUE(tray);

    // Owning the skin is all that changes here, and the drawing then goes on.
    player->AddAvatarItem(AvatarPartType::Drawing, 1001, false);
    hud->ChangeDrawing(1001);
    engine.Step();
    ASSERT_TRUE(hud->drawingSkin);
    EXPECT_EQ(hud->drawingSkin->name, "Drawing1001(Clone)");
    // The new skin brings its own book logic, which has to be bound to the HUD again.
    EXPECT_EQ(hud->drawingLogic->hud(), hud);
}

TEST_F(BuildingUITest, WithoutTipsTheAutoButtonOffersAVideoWhoseRewardFliesInOneTip) {
    StartStage();
    Tips(0);
    EXPECT_EQ(hud->autoTxt->text(), "AD");
    adScript.service->rewardedReady = true;
    hud->OnAutoClick();
    EXPECT_EQ(adScript.service->shows.size(), 1u);
    // The reward comes a frame after the click, and it only starts the icon's flight.
    engine.Step(1); // the reward arrives
    EXPECT_TRUE(hud->autoFlyObj->activeSelf());
    EXPECT_TRUE(hud->tipFromAd);
    hud->OnAutoClick(); // the flying icon locks the button
    EXPECT_EQ(adScript.service->shows.size(), 1u);
    engine.StepSeconds(1.0);
    // The tip is granted on landing, not when the reward arrives. The flight ends between the
    // check at 1.0 seconds and the one at 1.4.
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 0); // still flying
    engine.StepSeconds(0.4);
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 1);
    EXPECT_EQ(hud->autoTxt->text(), "1");
    EXPECT_FALSE(hud->autoFlyObj->activeSelf());
}

TEST_F(BuildingUITest, AFailedOrOfflineVideoShowsItsHintAndGrantsNothing) {
    StartStage();
    struct Case {
        // Only picks the network state for the case; the HUD has to reach the matching hint by
        // itself.
        AdShowResult result;
        std::string hint;
    } cases[] = {{AdShowResult::Fail, LocalizationMgr::GetTextFormat("AD_loading_failed_toast", "204")},
                 {AdShowResult::NoNetWork, LocalizationMgr::GetText("net_failed")}};
    for (const auto& c : cases) {
        // With a tip left, the click would try an auto build instead of asking for a video.
        Tips(0);
        // No video is ready; without a network the module does not ask.
        engine::Application::SetInternetReachability(c.result == AdShowResult::NoNetWork
                                                         ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        hud->OnAutoClick();
        // The window manager needs a tick before the hint can be read.
        ui.Tick();
        EXPECT_EQ(NetHintText(), c.hint);
        EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 0);
        // Closing the window keeps the second case from reading the first one's hint.
        ui.Close("NetHintUI");
        ui.Tick();
    }
}

TEST_F(BuildingUITest, ARefusedAutoBuildSpendsNothingAndAnAcceptedOneCoolsTheButtonDown) {
    StartStage();
    Tips(2);
    // Forced by hand to get a refusal; the stage sets it back to true itself, which the second
    // wait below relies on.
    stage->isCanAuto = false; // during a model turn
    hud->OnAutoClick();
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 2);
    // A refused click must not start the cooldown either.
    EXPECT_TRUE(hud->autoBtn->interactable());

    // An auto build needs the bag opened and its pack put away: wait for the opening, swipe, then
    // wait until the stage allows auto building again.
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 3.0));
    SwipeBag();
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    hud->OnAutoClick();
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 1);
    EXPECT_EQ(hud->autoTxt->text(), "1");
    EXPECT_FALSE(hud->autoBtn->interactable());
    EXPECT_TRUE(hud->cdImg->gameObject()->activeSelf());
    // The cooldown ends within these 0.6 seconds and gives the button back.
    engine.StepSeconds(0.6);
    EXPECT_TRUE(hud->autoBtn->interactable());
    EXPECT_FALSE(hud->cdImg->gameObject()->activeSelf());
}

TEST_F(BuildingUITest, ChangeCameraPicksThePictureCameraAndTheTraySide) {
    // Called without Init, so the switch must work before any skin is on. Going to the second
    // camera first makes the way back a real change.
    hud->ChangeCamera(false);
    EXPECT_FALSE(hud->tileRoot->activeSelf());
    EXPECT_TRUE(hud->cameraRoot2->gameObject()->activeSelf());
    EXPECT_FALSE(hud->cameraRoot1->gameObject()->activeSelf());
    hud->ChangeCamera(true);
    EXPECT_TRUE(hud->tileRoot->activeSelf());
    EXPECT_FALSE(hud->cameraRoot2->gameObject()->activeSelf());
    EXPECT_TRUE(hud->cameraRoot1->gameObject()->activeSelf());
}

TEST_F(BuildingUITest, TheBookCountsStepsInBothCountersAndEveryTurnReturnsToTheFirstPaper) {
    hud->Init();
    UI::DrawingLogic& book = *hud->drawingLogic;
    book.SetStage(3, 12);
    EXPECT_EQ(book.stageTxt->text(), "3/12");
    EXPECT_EQ(book.stageTxt2->text(), "3/12");
    // Starts away from paper 0, so that ending there proves the return.
    book.bookPro->SetCurrentPaper(2);
    book.FlipBook();
    engine.StepSeconds(0.3);
    // The second flip starts 0.3 seconds into the first. It must neither replace it nor wait for
    // it, so both turns are counted as running.
    book.FlipBook();
    EXPECT_EQ(book.bookPro->turnsStarted(), 2);
    EXPECT_EQ(book.bookPro->turnsRunning(), 2);
    engine.StepSeconds(1.5);
    EXPECT_EQ(book.bookPro->turnsRunning(), 0);
    EXPECT_EQ(book.bookPro->currentPaper, 0);

    // The names run against the views: OnCamera1Click leads to modelRoot2, and OnCamera2Click
    // leads back to modelRoot1.
    book.OnCamera1Click(); // the second view at once
    EXPECT_TRUE(book.modelRoot2->activeSelf());
    EXPECT_FALSE(book.modelRoot1->activeSelf());
    EXPECT_FALSE(hud->tileRoot->activeSelf());
    book.OnCamera2Click(); // back after half a second
    // The checks at 0.3 and 0.6 seconds enclose the half-second delay.
    engine.StepSeconds(0.3);
    EXPECT_TRUE(book.modelRoot2->activeSelf());
    engine.StepSeconds(0.3);
    EXPECT_TRUE(book.modelRoot1->activeSelf());
    EXPECT_TRUE(hud->tileRoot->activeSelf());
}

TEST_F(BuildingUITest, TheStepEffectShowsOneOfItsPicturesAtRandom) {
    hud->Init();
    engine.Step(); // the effect hides itself when it starts
    UI::EffectLogic& effect = *hud->effectLogic;
    EXPECT_FALSE(effect.gameObject()->activeSelf());
    std::set<int> shown;
    // Enough draws for each picture to turn up; with few, the size check after the loop could fail
    // by chance.
    for (int i = 0; i < 30; ++i) {
        // No frame passes between the calls, so each one has to hide the picture of the call
        // before it, or two would be active.
        hud->ShowStep();
        EXPECT_TRUE(effect.gameObject()->activeSelf());
        int active = 0;
        for (const auto& picture : effect.stepImgList) active += picture->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        shown.insert(effect.shownIndex());
    }
    EXPECT_EQ(shown.size(), effect.stepImgList.size());
    // The loop took no engine time, so the show time counts from the last call.
    engine.StepSeconds(UI::EffectLogic::kShowTime + 0.1);
    EXPECT_FALSE(effect.gameObject()->activeSelf());
}

TEST_F(BuildingUITest, ThePassButtonFinishesThePartOnlyInDebugBuilds) {
    StartStage();
    EXPECT_FALSE(hud->testBtn->activeSelf());
    hud->OnTestBtnClick();
    // The expected value comes from the build itself: with development buttons the click finishes
    // the part, without them it must do nothing.
    EXPECT_EQ(stage->isFinished, BuildingUI::HasDevelopmentButtons());
    EXPECT_EQ(hud->finishBtn->activeSelf(), BuildingUI::HasDevelopmentButtons());
}

// The HUD as a player with the tip module open meets it: skins on, the part started.
class HudPressTest : public BuildFixture {
protected:
    // The tip module is opened before the HUD is added, so the HUD finds it open when it starts.
    // Both Inits have run by the end, so a test can press at once.
    HudPressTest() {
        BuildSkins::RegisterTemplates();
        player->OpenModule(ModuleId::TipsItem);
        scenes.EnterBuildStage(kModel);
        stage = BuildScene::BuildStage();
        hud = BuildHud::AddTo(*stage);
        engine.Step(); // the HUD starts
        hud->Init();
        stage->Init();
        engine.Step();
    }
    // Goes the way of a real press, through the event system, and returns false for a null button
    // or when the click reports no success.
    bool Press(const engine::Ref<engine::ui::Button>& button) {
        return button && engine::ui::EventSystem::current().Click(button->gameObject());
    }

    SoundEffectManager sounds;
    Game::Testing::AdsScript adScript;
    BuildingUI* hud = nullptr;
};

TEST_F(HudPressTest, EveryButtonOfTheHudAnswersAPressOnce) {
    // The true argument takes in inactive children too, such as the hidden pass button.
    const auto buttons = hud->GetComponentsInChildren<engine::ui::Button>(true);
    ASSERT_GE(buttons.size(), 12u);
    // Two listeners would run a handler twice for one press. None is allowed here, because only
    // the five buttons below must have exactly one.
    for (const engine::ui::Button* button : buttons)
        EXPECT_LE(button->onClick.listenerCount(), 1) << button->gameObject()->name;
    for (const engine::Ref<engine::GameObject>& handled :
         {hud->exitBtn, hud->finishBtn, hud->testBtn, hud->resetRotButton,
          engine::Ref<engine::GameObject>(hud->autoBtn->gameObject())})
        EXPECT_EQ(handled->GetComponent<engine::ui::Button>()->onClick.listenerCount(), 1) << handled->name;
}

TEST_F(HudPressTest, OnePressOfTheAutoButtonWithoutTipsAsksForOneVideoAndShowsNoHint) {
    // With a tip in hand the press would spend it and never reach the video.
    ASSERT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 0);
    ASSERT_EQ(hud->autoTxt->text(), "AD");
    adScript.service->rewardedReady = true;
    ASSERT_TRUE(Press(hud->autoBtn));
    // Comparing the whole list checks both the number of requests and their kind.
    EXPECT_EQ(adScript.service->shows, std::vector<std::string>{"rewarded"});
    // Leaves time for a second request to fail and open its hint, which the next check would find.
    engine.Step(2);
    ui.Tick();
    EXPECT_EQ(ui.FindWindow<UI::NetHintUI>("NetHintUI"), nullptr) << "no second request failing into a hint";
    EXPECT_TRUE(hud->autoFlyObj->activeSelf()) << "the rewarded tip flies in";
}

TEST_F(HudPressTest, OnePressOfTheAutoButtonWithTipsPlacesOneBrickForOneTip) {
    player->AddCurrency(CurrencyType::TIPITEM, 2, false);
    hud->RefreshAutoLabel();
    ASSERT_TRUE(StepUntil([&] { return stage->bag && stage->bag->isOpening; }, 3.0));
    SwipeBag();
    ASSERT_TRUE(StepUntil([&] { return stage->isCanAuto && !stage->isShowPack; }, 10.0));
    // Recording starts just before the press, so that calls made while the part was starting are
    // not counted.
    CallLog::StartRecording();
    ASSERT_TRUE(Press(hud->autoBtn));
    // From 2 tips to 1: a handler run twice could have spent both.
    EXPECT_EQ(player->GetCurrency(CurrencyType::TIPITEM), 1);
    EXPECT_EQ(stage->autoUseCount, 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportGameplayProgress(3,1003,1)"), 1);
    EXPECT_EQ(hud->autoTxt->text(), "1");
}

// The build scene logic's start and its music.
class BuildSceneStateTest : public BuildFixture {};

TEST_F(BuildSceneStateTest, TheBuildStartsOnlyOnceTheHudHasItsBookAndEffect) {
    BuildSkins::RegisterTemplates();
    // Set before the HUD is added, so that the HUD comes up with this drawing.
    Data().playerInfo.ingameDrawing = 1001; // a book the player does not own: no book logic
    scenes.EnterBuildStage(kModel);
    stage = BuildScene::BuildStage();
    BuildingUI* hud = BuildHud::AddTo(*stage);
    engine.Step();
    auto* logic = dynamic_cast<BuildSceneState*>(scenes.CurrentLogic());
    ASSERT_NE(logic, nullptr);
    logic->OnSceneLoaded();
    engine.StepSeconds(1.0);
    // The effect is there, so the missing book alone holds the start back, even after a full
    // second.
    EXPECT_TRUE(hud->effectLogic);
    EXPECT_EQ(stage->modelRow, nullptr); // the stage root did not start
    // The default drawing brings the book, and the start follows within two frames: the logic
    // keeps waiting and does not give up after the first try.
    hud->ChangeDrawing(9999);
    engine.Step(2);
    EXPECT_NE(stage->modelRow, nullptr);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), BuildSceneState::kQualityLevel);
}

TEST_F(BuildSceneStateTest, TheFourTracksPlayOnceEachInARandomOrderThenInANewOne) {
    BuildSceneState logic(kModel);
    auto* music = Audio::BackgroundMusicPlayer::Instance();
    std::vector<std::string> played;
    for (int i = 0; i < 8; ++i) {
        // Stopping the music stands for the end of a track; the next Tick finds silence and starts
        // another.
        music->StopAll();
        logic.Tick();
        for (auto* source : engine::Object::FindObjectsOfType<engine::AudioSource>())
            if (source->isPlaying() && source->clip) played.push_back(source->clip->name);
        // A track started here would be stopped unrecorded by the next round, which could leave a
        // name out of its group of four.
        logic.Tick(); // one plays: nothing new
    }
    ASSERT_EQ(played.size(), 8u);
    // A set drops repeats, so four plays equal all four names only if none came twice: game2
    // played twice would leave three. The order within a group is not checked.
    const std::set<std::string> first(played.begin(), played.begin() + 4), second(played.begin() + 4, played.end());
    const std::set<std::string> all{"game1", "game2", "game3", "game4"};
    EXPECT_EQ(first, all);
    EXPECT_EQ(second, all);
}

} // namespace
} // namespace Game::Testing
