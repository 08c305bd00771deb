/*
 * Takes the game from boot into the build stage and checks by pointer, pixels, physics and sound
 * what the player meets there. Each test enters through EnterBuild, which can change the save
 * before the stage loads, and most go on with OpenBagAndWait. The audio and render backends are
 * global, so a test that swaps one does it before EnterBuild, and TearDown puts the defaults back.
 * Stages and bricks are held by engine::Ref, which turns false once its object is destroyed; the
 * waits rely on that.
 */
#include "tests/e2e/build/PlayFixture.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/gl/GlRenderBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "game/build/BagMesh.h"
#include "game/build/BuildSceneState.h"
#include "game/build/BuildingUI.h"
#include "game/build/SceneTown.h"
#include "game/core/CallLog.h"
#include "game/save/PlayerMgr.h"
#include "game/tables/TableMgr.h"
#include "game/ui/MainLogicScene.h"
#include "game/ui/MainUI.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Game::Testing {
namespace {

// Hears nothing and keeps the name of every clip that starts playing.
class RecordingAudio : public engine::NullAudioBackend {
public:
    // The audio system owns this backend, so the names go into a set that belongs to the test and
    // can be read there afterwards.
    explicit RecordingAudio(std::set<std::string>& heard) : heard_(heard) {}
    void Start(VoiceId voice, const engine::AudioClip& clip, float offset, bool loop, float gain) override {
        heard_.insert(clip.name);
        // The base still gets the call, so its own handling of the voice is unchanged.
        NullAudioBackend::Start(voice, clip, offset, loop, gain);
    }

private:
    std::set<std::string>& heard_;
};

// The game from boot into the build of the current set through the home screen's start button, and
// the build stage played with the pointer where the screen probe shows each target.
class BuildStagePlayTest : public PlayFixture {
protected:
    void TearDown() override {
        // Resets what a test may have swapped, whether it did or not, so the next one starts
        // without a recorder or a renderer. The recorder refers to a set local to its test and
        // must not stay installed.
        engine::AudioSystem::SetBackend(std::make_unique<engine::NullAudioBackend>());
        engine::Application::SetIsPlaying(false);
        engine::RenderSystem::SetBackend(nullptr);
        PlayFixture::TearDown();
    }
    // Frames are drawn by off-screen OpenGL from now on; false without an EGL device.
    static bool DrawFrames() {
        auto backend = engine::gl::GlRenderBackend::CreateOffscreen();
        // Nothing has been changed at this point, so a caller that skips leaves the global state
        // as it was.
        if (!backend) return false;
        engine::RenderSystem::SetBackend(std::move(backend));
        engine::Application::SetIsPlaying(true);
        return true;
    }
    // The screen rect covering the renderers under `root`, `margin` pixels wider on each side.
    static engine::Rect ScreenRectOf(const engine::GameObject& root, float margin) {
        // Starting values far beyond the screen on the wrong sides, so the first projected corner
        // replaces both.
        engine::Vector2 low(1e9f), high(-1e9f);
        for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(false)) {
            const engine::Bounds box = renderer->bounds();
            // The three bits of `corner` choose max or min per axis: 5 is binary 101 and gives max
            // x, min y, max z. All eight corners are projected because the camera's angle decides
            // which of them is outermost on the screen.
            for (int corner = 0; corner < 8; ++corner) {
                const engine::Vector3 at(corner & 1 ? box.max().x : box.min().x, corner & 2 ? box.max().y : box.min().y,
                                         corner & 4 ? box.max().z : box.min().z);
                const engine::Vector2 point = BrickDrag::ScreenPoint(at);
                low = glm::min(low, point);
                high = glm::max(high, point);
            }
        }
        // Clamped to the screen so that the pixels inside can be read from a screenshot: a left
        // edge at 3 with a margin of 8 becomes 0 and not -5.
        low = glm::max(low - margin, engine::Vector2(0.0f));
        high = glm::min(high + margin, engine::Vector2(static_cast<float>(engine::Screen::width() - 1),
                                                       static_cast<float>(engine::Screen::height() - 1)));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    // Counts pixels that are nearly pure red: (240, 30, 20) counts, (240, 60, 20) does not. The
    // area must lie inside the shot, which ScreenRectOf's clamping provides for a shot of the
    // screen's size.
    static int RedPixels(const engine::Texture2D& shot, const engine::Rect& area) {
        int count = 0;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.yMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.xMax()); ++x) {
                const auto pixel = shot.GetPixel32(x, y);
                if (pixel.r >= 230 && pixel.g <= 40 && pixel.b <= 40) ++count;
            }
        return count;
    }
    // The build of the current set's model, its bag flown in; `beforeStart` runs on the home screen.
    engine::Ref<BE::BuildStageRoot> EnterBuild(const std::function<void(int model)>& beforeStart = {}) {
        // A fatal gtest assertion cannot be used in a function that returns a value, so each stage
        // of the way reports through Fail and returns null; the caller's ASSERT_TRUE then ends the
        // test.
        Boot(true);
        if (!StepUntil([] { return Current<MainLogicScene>() && !Switching(); }, 30.0)) return Fail("no home scene");
        const int set = PlayerMgr::Instance()->GetPlayerData()->curSetID;
        // Runs before the tap on the start button, so the build scene loads with the changed save.
        if (beforeStart) beforeStart(TableMgr::Instance()->setTable.GetItemByID(set)->model);
        // Looks the window up anew on each call, so no pointer is kept from before the window was
        // there.
        const auto home = [] { return UIMgr::Instance()->FindWindow<UI::MainUI>("MainUI"); };
        if (!StepUntil([&] { return home() && home()->startBtn->gameObject()->activeInHierarchy(); }, 10.0))
            return Fail("no start button");
        engine.Step();
        if (!play().Tap(*home()->startBtn->gameObject())) return nullptr;
        if (!StepUntil([] { return Current<BuildSceneState>() && !Switching(); }, 30.0)) return Fail("no build scene");
        engine::Ref<BE::BuildStageRoot> stage = engine::Object::FindObjectOfType<BE::BuildStageRoot>();
        if (!stage || !StepUntil([&] { return stage && stage->bag && stage->bag->isOpening; }, 10.0))
            return Fail("the build did not start");
        return stage;
    }
    // Swipes the bag open and waits until its bricks lie in the tray.
    bool OpenBagAndWait(BE::BuildStageRoot& stage) {
        if (!Drags().OpenBag(stage) || !WaitForStep(stage)) return false;
        // The step counts as ready before the bricks have come to rest, hence the extra second.
        engine.StepSeconds(1.0);
        return true;
    }
    // True for a finished part as well as for a ready step, so a caller that needs to know which
    // must look at isFinished.
    bool WaitForStep(const BE::BuildStageRoot& stage) {
        return StepUntil([&] { return stage.isFinished || (stage.isCanAuto && !stage.isShowPack); }, 10.0);
    }
    // Drags a loose brick onto each ghost in turn until the part ends.
    bool PlayPart(engine::Ref<BE::BuildStageRoot>& stage) {
        // The stage is passed as a reference to the Ref, so its destruction during the play is
        // noticed here. The bound of 60 rounds ends a part that makes no progress.
        for (int guard = 0; guard < 60 && stage && !stage->isFinished; ++guard) {
            if (stage->pendingTargets.empty() || !DragLooseBrickOnto(*stage, *stage->pendingTargets.front()))
                return false;
            // Gives the landing time to take effect. Without it WaitForStep could accept ready
            // flags still standing from before the brick landed.
            StepUntil([&] { return !stage || stage->isFinished; }, 2.0);
            if (stage && !WaitForStep(*stage)) return false;
        }
        // False if the stage went away before it could be seen finished.
        return stage && stage->isFinished;
    }
    // Only for use while the build scene is loaded, since the result of the search is dereferenced
    // unchecked.
    static BuildingUI& Hud() { return *engine::Object::FindObjectOfType<BuildingUI>(); }
    // The ghost an auto build takes: the first with a base direction, else the first.
    static BE::Building* AutoTarget(const BE::BuildStageRoot& stage) {
        // With three ghosts of which the second and third have a direction, the second is
        // returned. Ghosts already destroyed are passed over; an empty list gives null.
        for (const auto& ghost : stage.pendingTargets)
            if (ghost && ghost->HasBuildDir()) return ghost.get();
        return stage.pendingTargets.empty() ? nullptr : stage.pendingTargets.front().get();
    }
    static int AutoBuildReports() {
        const auto& calls = CallLog::calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& call) {
            // The comma belongs to the prefix, so a first argument of 30 is not counted as 3. The
            // log runs on from boot, so tests compare the count before and after a press.
            return call.starts_with("AnalyticsMgr.ReportGameplayProgress(3,");
        }));
    }
    // A player who holds `count` tip items (which shows the HUD's auto button).
    static void GiveTips(int count) {
        PlayerMgr& player = *PlayerMgr::Instance();
        // Spending the whole balance first makes the result exact whatever the player held: 5 held
        // and a count of 2 gives 5 - 5 + 2 = 2.
        player.SpendCurrency(CurrencyType::TIPITEM, player.GetCurrency(CurrencyType::TIPITEM), false);
        player.AddCurrency(CurrencyType::TIPITEM, count, false);
    }
    // Records a failure without ending the test and returns null, so that a helper can report and
    // leave in one statement.
    static engine::Ref<BE::BuildStageRoot> Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return nullptr;
    }
};

// Follows the bag through its two animator states: it waits closed in the open clip, the swipe
// carries that clip on to the out clip, and the out clip pours the bricks before the bag is
// switched off.
TEST_F(BuildStagePlayTest, TheBagIsDrawnClosedOpensOnTheSwipeAndPoursWithItsTwoClips) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild();
    ASSERT_TRUE(stage);
    Game::PackObject& bag = *stage->bag;
    EXPECT_TRUE(bag.anim->GetCurrentAnimatorStateInfo(0).IsName("pexobagGopen"));
    engine::Transform* pouch = bag.transform()->Find("Body");
    engine::Transform* knot = bag.transform()->Find("Body/Knot");
    ASSERT_TRUE(pouch && knot);
    EXPECT_TRUE(play().FindDrawn(
        [&](const engine::GameObject& o) { return engine::testing::ScreenProbe::IsWithin(&o, *pouch->gameObject()); },
        "the closed bag's pouch"));

    EXPECT_TRUE(play().FindDrawn(
        [&](const engine::GameObject& o) { return engine::testing::ScreenProbe::IsWithin(&o, *bag.uiRoot); },
        "the bag's swipe prompt"));
    // The hand sweeps across the pouch, over and over.
    float left = 1e9f, right = -1e9f;
    // The hand's place is taken relative to the pouch, so the bag's own position does not matter.
    // A hand that stands still gives a spread of 0 and fails the last of the three checks.
    for (int frame = 0; frame < 100; ++frame) {
        const float x = bag.handRoot->transform()->position().x - pouch->position().x;
        left = std::min(left, x);
        right = std::max(right, x);
        engine.Step();
    }
    EXPECT_GE(left, -BagMesh::kWidth) << "the hand leaves the pouch";
    EXPECT_LE(right, BagMesh::kWidth) << "the hand leaves the pouch";
    EXPECT_GT(right - left, BagMesh::kWidth / 2.0f) << "the hand does not sweep";

    ASSERT_TRUE(Drags().OpenBag(*stage));
    ASSERT_TRUE(StepUntil([&] { return bag.anim->GetCurrentAnimatorStateInfo(0).IsName("pexobagGout"); }, 5.0))
        << "the open clip did not lead to the out clip";
    EXPECT_TRUE(bag.isAutoOpened);
    ASSERT_TRUE(StepUntil([&] { return !stage->looseBricks.empty(); }, 3.0))
        << "the out clip's drop point poured nothing";
    // Checked while the bag is expected to be still there: once the bag is inactive,
    // activeInHierarchy is false for its children whatever their own state.
    EXPECT_FALSE(knot->gameObject()->activeInHierarchy()) << "the knot is off";
    ASSERT_TRUE(StepUntil([&] { return !bag.gameObject()->activeSelf(); }, 5.0)) << "the bag stays";
}

TEST_F(BuildStagePlayTest, ASwipeToTheLeftLeavesTheBagClosedAndAnEarlyReleaseRunsItsClipBack) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild();
    ASSERT_TRUE(stage);
    Game::PackObject& bag = *stage->bag;
    EXPECT_TRUE(bag.handRoot->activeSelf()) << "a new player is shown the hand";
    // The open clip's progress, 0 for the closed bag; the swipe moves it.
    const auto opened = [&] { return bag.anim->GetCurrentAnimatorStateInfo(0).normalizedTime; };
    const auto isBag = [&](const engine::GameObject& o) {
        return engine::testing::ScreenProbe::IsWithin(&o, *bag.gameObject());
    };
    ASSERT_TRUE(play().PressDrawn(isBag, "the bag"));
    ASSERT_TRUE(play().DragTo(play().position() - engine::Vector2(200.0f, 0.0f), 20));
    // Measured with the pointer still down, because after a release the clip runs back and would
    // hide an opening.
    EXPECT_LE(opened(), 0.001f) << "a leftward swipe opened the bag";
    ASSERT_TRUE(play().Release());

    ASSERT_TRUE(play().PressDrawn(isBag, "the bag"));
    ASSERT_TRUE(play().DragTo(play().position() + engine::Vector2(30.0f, 0.0f), 10));
    const float partly = opened();
    EXPECT_GT(partly, 0.0f) << "a rightward swipe does not open the bag";
    // Makes sure the release really is an early one: the 30 pixels must leave the clip short of
    // the time at which the bag opens by itself.
    ASSERT_LT(partly, Game::PackObject::kAutoOpenTime);
    ASSERT_TRUE(play().Release());
    engine.Step(30);
    EXPECT_LE(opened(), 0.001f) << "the clip did not run back";
    // The bag is still waiting for a swipe, in the same state that EnterBuild waits for.
    EXPECT_TRUE(bag.isOpening);
    EXPECT_FALSE(bag.isAutoOpened);
    EXPECT_TRUE(stage->looseBricks.empty());
}

TEST_F(BuildStagePlayTest, OnePressOfTheAutoButtonSpendsATipReportsAndFliesABrickStraightOntoItsGhost) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild([](int) { GiveTips(2); });
    ASSERT_TRUE(stage);
    ASSERT_TRUE(OpenBagAndWait(*stage));
    // Held as a Ref because the landing removes the ghost, and the test sees the landing by this
    // turning false.
    const engine::Ref<BE::Building> ghost = AutoTarget(*stage);
    ASSERT_TRUE(ghost);
    const int reports = AutoBuildReports();

    ASSERT_TRUE(play().Tap(*Hud().autoBtn->gameObject()));
    // Spent on the press itself, 2 down to 1, while the brick is still to fly.
    EXPECT_EQ(PlayerMgr::Instance()->GetCurrency(CurrencyType::TIPITEM), 1);
    EXPECT_EQ(AutoBuildReports(), reports + 1);
    BE::SceneTown& town = *stage->sceneTown;
    const engine::Ref<BE::Building> brick = town.buildingSelected;
    ASSERT_TRUE(brick && town.isAutoFly) << "no brick flies";
    EXPECT_TRUE(brick->SameKind(*ghost));
    // The flight: equal steps along one line to the ghost.
    std::vector<engine::Vector3> path{brick->transform()->position()};
    // Gives six positions, the start and five frames. The move from path[1] to path[2] is the
    // measure for the later ones, and the very first move is left out.
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step();
        path.push_back(brick->transform()->position());
    }
    const engine::Vector3 goal = ghost->transform()->position();
    const engine::Vector3 first = path[2] - path[1];
    // Also guards the loop below, where a zero step would leave no tolerance and could not be
    // normalized.
    ASSERT_GT(glm::length(first), 0.01f) << "the brick does not move";
    for (std::size_t i = 2; i + 1 < path.size(); ++i) {
        const engine::Vector3 step = path[i + 1] - path[i];
        // Steps may differ by 2 percent in length, so a step of 0.50 allows 0.49 to 0.51. The dot
        // product of 0.999 below allows about 2.5 degrees off the direction to the ghost.
        EXPECT_NEAR(glm::length(step), glm::length(first), 0.02f * glm::length(first)) << "not linear at frame " << i;
        EXPECT_GT(glm::dot(glm::normalize(step), glm::normalize(goal - path[i])), 0.999f) << "off the line at " << i;
    }
    ASSERT_TRUE(StepUntil([&] { return !ghost; }, 3.0)) << "the brick did not land on its ghost";
    EXPECT_TRUE(brick->Landed);
    EXPECT_TRUE(StepUntil([&] { return !town.isAutoFly; }, 1.0)) << "the input stays locked";
}

TEST_F(BuildStagePlayTest, AnAutoBuildWithoutALooseBrickOfItsGhostsKindStillSpendsCountsAndReports) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild([](int) { GiveTips(2); });
    ASSERT_TRUE(stage);
    ASSERT_TRUE(OpenBagAndWait(*stage));
    const engine::Ref<BE::Building> ghost = AutoTarget(*stage);
    ASSERT_TRUE(ghost);
    // The ghost's colour dropped no brick (as when its material row is missing).
    for (auto& loose : stage->looseBricks)
        if (loose && loose->SameKind(*ghost)) engine::Object::Destroy(loose->gameObject());
    // Lets the destruction go through before the button is pressed, so the auto build finds no
    // brick of that kind.
    engine.Step();
    const std::size_t pending = stage->pendingTargets.size();
    const int reports = AutoBuildReports();

    ASSERT_TRUE(play().Tap(*Hud().autoBtn->gameObject()));
    EXPECT_EQ(PlayerMgr::Instance()->GetCurrency(CurrencyType::TIPITEM), 1);
    EXPECT_EQ(AutoBuildReports(), reports + 1);
    EXPECT_EQ(stage->autoUseCount, 1);
    // Looks at each of the 60 frames, since a short flight could begin and end between two single
    // checks.
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_FALSE(stage->sceneTown->isAutoFly || stage->sceneTown->buildingSelected) << "something flies";
        engine.Step();
    }
    EXPECT_EQ(stage->pendingTargets.size(), pending) << "nothing was placed";
}

TEST_F(BuildStagePlayTest, TheShownStepIsRingedInRedOnTheScreen) {
    // Comes before EnterBuild, so the game boots with the renderer already in place.
    if (!DrawFrames()) GTEST_SKIP() << "no EGL device for off-screen OpenGL";
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(OpenBagAndWait(*stage));
    const BE::BuildStage& shown = *stage->buildStageList[static_cast<std::size_t>(stage->shownStep)];
    engine.Step();
    const std::unique_ptr<engine::Texture2D> shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
    ASSERT_TRUE(shot);
    // The 8 pixels of margin take in a ring that lies just outside the guide's own bounds.
    const engine::Rect around = ScreenRectOf(*shown.gameObject(), 8.0f);
    ASSERT_GT(around.width * around.height, 0.0f) << "the guide is off screen";
    EXPECT_GE(RedPixels(*shot, around), 40) << "no red ring around the shown step's guide";
}

TEST_F(BuildStagePlayTest, ABrickReleasedAwayFromItsPlaceFallsBackSpinningAboutTheWorldsForwardAxis) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(OpenBagAndWait(*stage));
    // Reads the stage's list on each call and skips destroyed bricks, so the probe may pick any
    // brick that is loose at that moment.
    const auto loose = [&](const engine::GameObject& o) {
        return std::any_of(stage->looseBricks.begin(), stage->looseBricks.end(), [&](const auto& brick) {
            return brick && engine::testing::ScreenProbe::IsWithin(&o, *brick->gameObject());
        });
    };
    ASSERT_TRUE(play().PressDrawn(loose, "a loose brick"));
    const engine::Ref<BE::Building> held = stage->sceneTown->buildingSelected;
    ASSERT_TRUE(held);
    ASSERT_TRUE(play().DragTo(play().position() + engine::Vector2(60.0f, 0.0f), 10));
    // The test needs a release away from a fitting ghost; with a target found, the brick would not
    // fall back.
    ASSERT_FALSE(held->buildingTarget) << "the brick found its place";
    ASSERT_TRUE(play().Release());
    ASSERT_FALSE(stage->sceneTown->buildingSelected) << "the brick stays held";
    ASSERT_TRUE(held->rb && !held->rb->isKinematic);
    // The torque takes effect at the next physics step.
    ASSERT_TRUE(StepUntil([&] { return glm::length(held->rb->angularVelocity()) > 0.0f; }, 0.2)) << "no spin";
    const engine::Vector3 spin = held->rb->angularVelocity();
    EXPECT_GT(std::abs(spin.z), 1.0f) << "no spin";
    // A spin of 5 about z allows less than 1 for x and y together.
    EXPECT_LT(std::abs(spin.x) + std::abs(spin.y), 0.2f * std::abs(spin.z)) << "not about the world's forward axis";
}

TEST_F(BuildStagePlayTest, ALaterPartDrawsTheFinishedOneAsOneMergedMesh) {
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild([](int model) {
        // stageID counts the finished parts, so 1 makes the stage open part 2 and rebuild part 1
        // as done. It has to be set before the build scene loads.
        PlayerMgr::Instance()->GetStageData(model)->stageID = 1; // the first part is finished
    });
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->curPart, 2);
    ASSERT_FALSE(stage->doneSteps.empty());
    for (const auto& step : stage->doneSteps)
        for (const StageBrickInfo& record : step->buildDataList)
            for (auto* renderer : record.brickObject->GetComponentsInChildren<engine::MeshRenderer>(true))
                EXPECT_FALSE(renderer->enabled()) << "a template brick of the finished part draws itself";
    // Gathers the names of the enabled renderers under the model, leaving out those that belong to
    // pending ghosts. Comparing the whole list with one name shows both that the merged mesh is
    // there once and that no single brick draws beside it.
    std::vector<std::string> own;
    for (engine::MeshRenderer* renderer :
         stage->modelRoot->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        const bool ghost =
            std::any_of(stage->pendingTargets.begin(), stage->pendingTargets.end(), [&](const auto& target) {
                return target && renderer->transform()->IsChildOf(target->transform());
            });
        if (!ghost && renderer->enabled()) own.push_back(renderer->gameObject()->name);
    }
    EXPECT_EQ(own, std::vector<std::string>{"BuildingBaker-mesh"}) << "the rebuilt bricks draw one by one";
    EXPECT_TRUE(play().FindDrawn([](const engine::GameObject& o) { return o.name == "BuildingBaker-mesh"; },
                                 "the finished part's merged bricks"));
}

TEST_F(BuildStagePlayTest, EverySoundOfAPartPlayedWithThePointerIsAClipOfTheContent) {
    std::set<std::string> heard;
    // Installed before the boot, so sounds played while the stage is entered are recorded too.
    engine::AudioSystem::SetBackend(std::make_unique<RecordingAudio>(heard));
    engine::Ref<BE::BuildStageRoot> stage = EnterBuild();
    ASSERT_TRUE(stage);
    ASSERT_TRUE(OpenBagAndWait(*stage));
    ASSERT_TRUE(PlayPart(stage)) << "the part was not played to its end";
    ASSERT_TRUE(StepUntil([&] { return shownPart >= 0; }, 3.0)) << "no part-finish window";
    engine.StepSeconds(1.0);

    // A clip missing from the content leaves this message in the log, so the log is searched as
    // well as the recorded names.
    for (const auto& entry : engine.log().entries())
        EXPECT_FALSE(entry.message.starts_with("not find Resource [Sounds/")) << entry.message;
    for (const char* name : {"pack_appear", "packbreak", "packdrop", "turnpexo", "turnaround", "complete_appear"})
        EXPECT_TRUE(heard.count(name)) << name << " was not heard";
    // Matched by prefix, so one clip of the group is enough, whichever it is.
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& name) {
        return name.starts_with("build_");
    })) << "no landing sound";
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [](const std::string& name) {
        return name.starts_with("game");
    })) << "no build music";
}

} // namespace
} // namespace Game::Testing
