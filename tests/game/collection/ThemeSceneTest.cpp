/*
 * Enters a theme scene through the real scene-loading path and checks what a visit builds, how its
 * models and buttons react, and how it ends. SetUp fixes the saved state of two sets, then Enter
 * opens the scene in a mode, and a test reads the result from the returned root, from the UI
 * windows and from PlayerMgr. Saved state that should shape the scene has to be written before
 * Enter, because buttons and background are chosen while the scene is built. Frames advance only
 * when a test steps the engine, so checks without a step see the same frame.
 */
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/collection/CheckModelUI.h"
#include "game/collection/ModelEventClick.h"
#include "game/collection/ModelOutline.h"
#include "game/collection/SetRoot.h"
#include "game/collection/ThemeCameraOpt.h"
#include "game/collection/ThemeInfoUI.h"
#include "game/collection/ThemeLogicScene.h"
#include "game/collection/ThemeSceneRoot.h"
#include "game/collection/ThemeShowModel.h"
#include "game/content/ResourceMgr.h"
#include "game/core/SceneLoadMgr.h"
#include "game/core/window/UIMgr.h"
#include "game/save/PlayerMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/MainUI.h"
#include "tests/game/collection/ThemeFixture.h"

#include <memory>

namespace Game::Testing {
namespace {

// Theme 1 open at home: set 1001 finished (reward not claimed), 1002 owned and unfinished.
class ThemeSceneTest : public ThemeFixture {
protected:
    // The base fixture goes first, since the two sets are written into the state it prepares.
    // Exactly one of two sets is finished, which gives the tests a clickable model at index 0 and
    // an outlined one at index 1.
    void SetUp() override {
        ThemeFixture::SetUp();
        Own(1001, 0, true);
        Own(1002, 0, false);
    }
    UI::ThemeSceneRoot* Enter(ThemeSceneMode mode, int themeId = 1) { return EnterTheme(mode, themeId); }
    // Walks from the set's place under the model root to its "CombinedMesh" child. Null means that
    // either the place or the merged mesh is absent, so callers assert on it before reading
    // components.
    static engine::GameObject* Combined(UI::ThemeSceneRoot& root, int index) {
        engine::Transform* node = root.modelRoot->GetChild(index);
        engine::Transform* mesh = node ? node->Find("CombinedMesh") : nullptr;
        return mesh ? mesh->gameObject() : nullptr;
    }
    // Returns the first object under the place's "Button" holder. Null stands for both a missing
    // holder and an empty one, which is how tests express that a set has no button. The place
    // itself is not checked, so index must name an existing child.
    static engine::GameObject* SetButton(UI::ThemeSceneRoot& root, int index) {
        engine::Transform* holder = root.modelRoot->GetChild(index)->Find("Button");
        return holder && holder->childCount() > 0 ? holder->GetChild(0)->gameObject() : nullptr;
    }
    // Fires the click handlers directly, with no pointer, camera or frame involved. Whether a real
    // tap gets that far is left to the test that goes through Input.
    static void Press(engine::ui::Button& button) { button.onClick.Invoke(); }
    static engine::ui::Button* ModelButton(engine::GameObject& set) {
        engine::Transform* child = set.transform()->Find("ModelBtn");
        return child ? child->GetComponent<engine::ui::Button>() : nullptr;
    }
};

TEST_F(ThemeSceneTest, AVisitBuildsFinishedSetsClickableAndOutlinesTheRest) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<ThemeLogicScene*>(SceneLoadMgr::Instance()->CurrentLogic()), nullptr);
    EXPECT_EQ(root->setList(), (std::vector<int>{1001, 1002}));
    EXPECT_EQ(root->loadedModelCount(), 2);

    engine::GameObject* built = Combined(*root, 0);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponent<engine::MeshCollider>(), nullptr);
    ASSERT_NE(built->GetComponent<ModelEventClick>(), nullptr);
    EXPECT_EQ(built->GetComponent<ModelEventClick>()->modelClickScene, ModelClickScene::ThemeScene);
    EXPECT_EQ(built->GetComponent<ModelOutline>(), nullptr);

    engine::GameObject* outlined = Combined(*root, 1);
    ASSERT_NE(outlined, nullptr);
    EXPECT_EQ(outlined->GetComponent<engine::MeshCollider>(), nullptr); // its button is the way in
    ASSERT_NE(outlined->GetComponent<ModelOutline>(), nullptr);
    EXPECT_TRUE(outlined->GetComponent<ModelOutline>()->highlighted);
    EXPECT_FALSE(root->SetModel(1002)->activeSelf()); // owned: the bricks give way to the silhouette

    ASSERT_NE(SetButton(*root, 0), nullptr);
    EXPECT_EQ(SetButton(*root, 0)->name, "ThemeModelRewardBtn(Clone)");
    ASSERT_NE(SetButton(*root, 1), nullptr);
    EXPECT_EQ(SetButton(*root, 1)->name, "ThemeModelBtn(Clone)");
    EXPECT_TRUE(root->GetModelCanClick());
}

TEST_F(ThemeSceneTest, TheSetRewardIsClaimedOnceAndItsButtonGoes) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    engine::GameObject* reward = SetButton(*root, 0);
    ASSERT_NE(reward, nullptr);
    const int before = PlayerMgr::Instance()->GetDiamonds();
    // No frame passes between the two presses, so the button still exists for the second one. The
    // claim must therefore be refused by the saved flag and not by the button being gone: the
    // balance rises by 1, not 2.
    Press(*ModelButton(*reward));
    Press(*ModelButton(*reward)); // the same frame: already claimed
    EXPECT_EQ(PlayerMgr::Instance()->GetDiamonds(), before + 1);
    EXPECT_TRUE(PlayerMgr::Instance()->GetSetData(1001)->isGetReward);
    // The removal of the button is checked one frame after the claim, while the diamonds and the
    // flag are already checked in the frame of the press.
    engine.Step();
    EXPECT_EQ(SetButton(*root, 0), nullptr);
}

TEST_F(ThemeSceneTest, ATapOnASetsFloatingButtonReachesItThroughTheSceneCamera) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    engine::ui::Button* button = ModelButton(*SetButton(*root, 0));
    // The button stands in the 3D scene, so its world position is projected with the scene's own
    // camera to find the pixel to tap. A different camera would give a point that misses it.
    const engine::Vector2 at = root->MainCamera->WorldToScreenPoint(button->transform()->position());
    const int before = PlayerMgr::Instance()->GetDiamonds();
    // Press and release are put in separate frames at the same point, so the input system sees a
    // down and then an up instead of both at once.
    engine::Input::PointerDown(-1, at);
    engine.Step();
    engine::Input::PointerUp(-1, at);
    engine.Step();
    EXPECT_EQ(PlayerMgr::Instance()->GetDiamonds(), before + 1);
}

TEST_F(ThemeSceneTest, EverySetPlaceHoldsItsSceneReferences) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    auto* references = root->modelRoot->GetChild(0)->GetComponent<SetRoot>();
    ASSERT_NE(references, nullptr);
    // The reference has to point at this place's own "Model" child, so one place cannot end up
    // driving the model of another.
    EXPECT_EQ(references->modelRoot.get(), root->modelRoot->GetChild(0)->Find("Model"));
    EXPECT_NE(references->anim, nullptr);
}

TEST_F(ThemeSceneTest, ButtonsByStateAndTheBackgroundByProgress) {
    PlayerMgr::Instance()->GetSetData(1001)->isGetReward = true;
    PlayerMgr::Instance()->UnlockTheme(2);
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal, 2);
    ASSERT_NE(root, nullptr);
    // A set without any saved record is the precondition for the "Get" button expected below, so
    // it is asserted before the button is looked at.
    ASSERT_EQ(PlayerMgr::Instance()->GetSetData(1004), nullptr);
    ASSERT_NE(SetButton(*root, 1), nullptr);
    EXPECT_EQ(SetButton(*root, 1)->name, "ThemeModelGetBtn(Clone)"); // not owned, never started
    // Checked on its own first, because two null materials would compare equal in the next
    // expectation.
    ASSERT_NE(root->backgroundMaterial(), nullptr);
    EXPECT_EQ(root->backgroundMaterial(),
              ResourceMgr::Instance()->LoadAsset<engine::Material>("ThemeSceneBgMaterial/Mat_Theme2"));
}

TEST_F(ThemeSceneTest, AFinishedThemeShowsTheFinishedBackgroundAndAClaimedSetHasNoButton) {
    // Set 1001 is already finished by SetUp, so finishing 1002 completes the theme. That switches
    // the background from the plain theme material to the one with the "_1" suffix.
    PlayerMgr::Instance()->GetSetData(1002)->isFinish = true;
    PlayerMgr::Instance()->GetSetData(1001)->isGetReward = true;
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(SetButton(*root, 0), nullptr);
    EXPECT_EQ(root->backgroundMaterial(),
              ResourceMgr::Instance()->LoadAsset<engine::Material>("ThemeSceneBgMaterial/Mat_Theme1_1"));
}

TEST_F(ThemeSceneTest, AReleaseCountsAsAClickWithinTwoPixels) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    auto* click = Combined(*root, 0)->GetComponent<ModelEventClick>();
    auto* show = engine::FindObjectOfType<ThemeShowModel>(true);
    ASSERT_NE(show, nullptr);
    engine::ui::PointerEventData press;
    press.position = {100.0f, 100.0f};
    engine::ui::PointerEventData drag = press;
    // Moves 2.1 pixels to the right, just beyond the limit, so the release counts as a drag and no
    // model is lent.
    drag.position = {102.1f, 100.0f};
    click->OnPointerDown(press);
    click->OnPointerUp(drag);
    EXPECT_EQ(show->modelRoot->childCount(), 0);

    root->SetModelCanClick(false);
    engine::ui::PointerEventData tap = press;
    // Exactly 2.0 pixels, which still counts as a click: the limit is inclusive. The same tap is
    // used twice, first with clicks switched off and then on, so the flag alone explains the
    // different outcome.
    tap.position = {102.0f, 100.0f};
    click->OnPointerDown(press);
    click->OnPointerUp(tap);
    EXPECT_EQ(show->modelRoot->childCount(), 0);

    root->SetModelCanClick(true);
    click->OnPointerDown(press);
    click->OnPointerUp(tap);
    EXPECT_EQ(show->modelRoot->childCount(), 1); // lent to the detail view
    EXPECT_TRUE(show->camera->gameObject()->activeSelf());
    EXPECT_FALSE(engine::FindObjectOfType<UI::ThemeCameraOpt>()->enabled());
}

TEST_F(ThemeSceneTest, TheDetailViewGivesTheModelBack) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    engine::GameObject* built = Combined(*root, 0);
    // The original parent is kept because the model is moved out of it while the detail view is
    // open, and must be back under it at the end.
    engine::Transform* node = root->modelRoot->GetChild(0);
    engine::Transform* model = node->Find("Model");
    ASSERT_NE(model, nullptr);
    // Opens the detail view directly instead of through a click, so this test depends only on the
    // lending and returning of the model.
    root->ShowCheckThemeModelFinishUI(1001, built->transform());
    auto* show = engine::FindObjectOfType<ThemeShowModel>(true);
    EXPECT_EQ(model->parent(), show->modelRoot.get());
    // The lent model changes layer as well as parent. Both have to be undone on return, which is
    // why the layer is checked again after closing.
    EXPECT_EQ(model->gameObject()->layer, engine::LayerMask::NameToLayer("Npc"));
    auto* check = Windows().FindWindow<UI::CheckModelUI>("CheckModelUI");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->modelRoot.get(), show->modelRoot.get()) << "drags turn the lent model";
    EXPECT_EQ(check->target.get(), show->rotRoot.get());
    ASSERT_NE(check->targetImage->texture.get(), nullptr);
    EXPECT_EQ(show->camera->targetTexture.get(), check->targetImage->texture.get())
        << "drawn into the screen's picture";

    check->restartBtn->onClick.Invoke(); // Continue
    // Closing the window also returns the model, in the same call and without a frame step.
    // Parent, local position, scale and layer are compared separately because each could be left
    // changed by the stay in the detail view.
    EXPECT_EQ(Windows().FindEntry("CheckModelUI"), nullptr);
    EXPECT_EQ(model->parent(), node);
    EXPECT_EQ(model->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(model->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(model->gameObject()->layer, 0);
    EXPECT_FALSE(show->camera->gameObject()->activeSelf());
    EXPECT_TRUE(engine::FindObjectOfType<UI::ThemeCameraOpt>()->enabled());
}

TEST_F(ThemeSceneTest, OneMovingTouchTurnsTheDioramaTwoDoNot) {
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::Normal);
    ASSERT_NE(root, nullptr);
    auto* control = engine::FindObjectOfType<UI::ThemeCameraOpt>();
    ASSERT_NE(control, nullptr);
    // The first step registers where the touch starts, so the following move is measured from x =
    // 500.
    engine::Input::PointerDown(0, {500.0f, 500.0f});
    engine.Step();
    engine::Input::PointerMove(0, {600.0f, 500.0f});
    engine.Step();
    // The move is 100 pixels to the right, which gives 100 * -0.1 = -10 degrees, read back as 350
    // because the angle is reported in the range of a full turn.
    EXPECT_NEAR(control->modelRoot->localEulerAngles().y, 350.0f, 0.01f); // -0.1 degree per pixel
    engine::Input::PointerDown(1, {800.0f, 500.0f});
    engine.Step();
    // The angle is taken after the second touch has landed, so only the next move is judged. With
    // one finger that move of 100 pixels would turn the model by another 10 degrees.
    const float turned = control->modelRoot->localEulerAngles().y;
    engine::Input::PointerMove(0, {700.0f, 500.0f});
    engine.Step();
    EXPECT_FLOAT_EQ(control->modelRoot->localEulerAngles().y, turned);
    // Both touches are lifted so that the test does not end with a pointer held down.
    engine::Input::PointerUp(0, {700.0f, 500.0f});
    engine::Input::PointerUp(1, {800.0f, 500.0f});
}

TEST_F(ThemeSceneTest, AFinishSetVisitCelebratesTheSetJustCompleted) {
    // The session state tells the scene which set has just been completed, so it must be in
    // PlayerMgr before the scene is entered.
    FinishSessionState state;
    state.modelID = 1001;
    PlayerMgr::Instance()->SetFinishSessionState(state);
    UI::ThemeSceneRoot* root = Enter(ThemeSceneMode::FinishSet);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(SetButton(*root, 0), nullptr);
    EXPECT_EQ(SetButton(*root, 1), nullptr);
    // The arriving set is not handed out by SetModel. It is held as the current model object and
    // starts at scale zero, so nothing of it shows before its clip plays.
    EXPECT_EQ(root->SetModel(1001), nullptr);
    EXPECT_FALSE(engine::FindObjectOfType<UI::ThemeCameraOpt>()->enabled());
    EXPECT_FALSE(root->GetModelCanClick());
    ASSERT_NE(root->currentModelObject(), nullptr);
    engine::Transform* model = root->currentModelObject()->transform()->Find("Model");
    EXPECT_EQ(model->localScale(), engine::Vector3(0.0f));

    auto* info = UIMgr::Instance()->FindWindow<UI::ThemeInfoUI>();
    ASSERT_NE(info, nullptr);
    // Set 1001 is already saved as finished, yet the count starts without it and only includes it
    // once the model has arrived.
    EXPECT_EQ(info->ProgressText->text(), "0/2");
    // Steps 1.5 s of delay, 1.0 s of clip and a 0.1 s margin, 2.6 s together, so the check falls
    // just after the clip has ended.
    engine.StepSeconds(1.5 + 1.0 + 0.1); // the arrival delay and clip
    EXPECT_EQ(model->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(info->ProgressText->text(), "1/2") << "the arrived set counts under \"One more set!\"";
    // At 3.1 s after entry the message is visible but Continue is not. The next step of 2.6 s
    // brings the time to 5.7 s, when Continue has to be there.
    engine.StepSeconds(0.5);
    EXPECT_TRUE(info->FinishOneRootObj->activeSelf());
    EXPECT_FALSE(info->ContinueRootObj->activeSelf());
    engine.StepSeconds(2.6);
    EXPECT_TRUE(info->ContinueRootObj->activeSelf());
}

TEST_F(ThemeSceneTest, TheSeriesRewardButtonShowsTheRewardsIcon) {
    ASSERT_NE(Enter(ThemeSceneMode::Normal), nullptr);
    auto* info = UIMgr::Instance()->FindWindow<UI::ThemeInfoUI>();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->RewardIconImg, nullptr);
    ASSERT_NE(info->RewardIconImg->sprite, nullptr);
    EXPECT_EQ(info->RewardIconImg->sprite.get(), UI::IconAtlas::Icon("ui_diamond")); // theme 1 pays diamonds first
}

TEST_F(ThemeSceneTest, LeavingANormalVisitReopensTheThemeLibraryAtHome) {
    ASSERT_NE(Enter(ThemeSceneMode::Normal), nullptr);
    auto* info = UIMgr::Instance()->FindWindow<UI::ThemeInfoUI>();
    ASSERT_NE(info, nullptr);
    info->OnCloseBtnClick();
    StepUntilScene("HomeScene");
    EXPECT_EQ(ActiveScene(), "HomeScene");
    auto* logic = SceneLoadMgr::Instance()->CurrentLogic();
    ASSERT_NE(logic, nullptr);
    // The window to reopen travels with the scene switch as an argument. The test reads that
    // request from the home scene's logic and does not look for the opened window.
    ASSERT_NE(logic->SwitchArgs(), nullptr);
    EXPECT_EQ(logic->SwitchArgs()->windowName, "ThemeLibraryUI");
}

} // namespace
} // namespace Game::Testing
