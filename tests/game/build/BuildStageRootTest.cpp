/*
 * Checks the state of the build stage from its start to its exit: how steps are grouped, what a
 * fresh, later or resumed part sets up, auto-building, the outline, the combining of meshes, the
 * bag and the tray. Most tests call Start, then drive `stage` through direct calls and field
 * writes, and step the engine until the expected state appears. Tests that need loose bricks
 * without a swipe set `isCanAuto`, clear `isShowPack` and then call CreatePack. Saved progress has
 * to be in place before Start, because that is when it is read.
 */
#include "tests/game/build/BuildFixture.h"

#include "engine/render/HighlightEffect.h"
#include "engine/render/MeshFilter.h"
#include "game/build/BuildingBox.h"
#include "game/build/TilesIcon.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include <gtest/gtest.h>

namespace Game::Testing {
namespace {

using BE::BuildStageRoot;

// One call of GroupEnd: a weight per step, the index of the group's first step, the end of the
// group before (-1 for none) and the index of the last step expected in the group.
struct GroupCase {
    std::vector<int> weights;
    int start;
    int before;
    int expectedEnd;
};

// Weights are added up from `start` until the sum reaches the limit. The second case pins the
// limit from below: 39 does not end the group, and the 1 that makes it 40 does. In the fifth case
// the sum leaves out step 0, so 10 + 30 ends the group at index 2. In the last one `start` is
// already past the final index, so `before` comes back.
TEST(BuildStageRootGrouping, GroupEndsWithTheStepThatReachesTheWeightLimit) {
    const std::vector<GroupCase> cases = {
        {{10, 30, 5}, 0, -1, 1},   // 40 exactly ends the group
        {{39, 0, 0, 1}, 0, -1, 3}, // all four
        {{100}, 0, -1, 0},         // one heavy step alone
        {{0, 0, 0}, 0, -1, 2},     // never reaching the limit stops at the last step
        {{5, 10, 30, 5}, 1, 0, 2}, // a later group counts on from the previous end
        {{5, 10}, 2, 1, 1},        // no step left keeps the end
    };
    for (const GroupCase& test : cases)
        EXPECT_EQ(BuildStageRoot::GroupEnd(test.weights, test.start, test.before, BuildStageRoot::kStepWeight),
                  test.expectedEnd)
            << "start " << test.start;
}

// The argument is a group's first step and the result its last, which gives the groups {1}, {2},
// {3, 4} and {5, 6}. Step 4 lies inside a group and no group starts at 7, so both give -1.
TEST(BuildStageRootGrouping, FirstEverPartUsesTheTutorialGroups) {
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(1), 1);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(2), 2);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(3), 4);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(5), 6);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(7), -1);
    EXPECT_EQ(BuildStageRoot::TutorialGroupEnd(4), -1);
}

class BuildStageRootTest : public BuildFixture {};

// Step 0 is the base and comes ready built, so play begins at step 1 with that step's single brick
// as the only ghost.
TEST_F(BuildStageRootTest, InitRebuildsTheBaseStepAndMakesTheGhostsOfTheFirstStep) {
    Start();
    ASSERT_EQ(stage->buildStageList.size(), 3u);
    EXPECT_EQ(stage->curPart, 1);
    EXPECT_EQ(stage->curStep, 1);
    EXPECT_EQ(stage->stepCount, 1); // tutorial group {1}
    EXPECT_EQ(stage->partBrickCount, 9);
    ASSERT_EQ(stage->pendingTargets.size(), 1u);
    EXPECT_EQ(stage->pendingTargets.front()->BricksID, "3004");
    EXPECT_TRUE(stage->buildStageList[0]->isClosed);
    const auto record = Data().LoadStageRecord(kModel);
    ASSERT_NE(record, nullptr);
    // The base counts as one finished step, while `maxWaves` is the last step of the open group,
    // here 1 as well. The resume test below relies on the same meaning.
    EXPECT_EQ(record->finishWaves, 1);
    EXPECT_EQ(record->maxWaves, 1);
    ASSERT_EQ(stage->trayIcons.size(), 1u);
    // The counter reads landed bricks over needed ones.
    EXPECT_EQ(stage->trayIcons.front()->countTxt->text, "0/1");
}

// The stage root is built without entering a build stage first, so Init has to return before it
// makes steps or saves a record.
TEST_F(BuildStageRootTest, InitOutsideTheBuildSceneLogicDoesNothing) {
    stage = BuildScene::BuildStage();
    stage->Init();
    EXPECT_TRUE(stage->buildStageList.empty());
    EXPECT_EQ(Data().LoadStageRecord(kModel), nullptr);
}

// No model row exists for 4242. The missing record matters as much as the missing template: a
// start that failed must leave no progress behind.
TEST_F(BuildStageRootTest, InitWithoutAModelRowStops) {
    Start(4242);
    EXPECT_EQ(stage->modelTemplate, nullptr);
    EXPECT_TRUE(stage->pendingTargets.empty());
    EXPECT_EQ(Data().LoadStageRecord(4242), nullptr);
}

// Model 1001 does exist, as the next test starts it. What is missing here are the OpenSet and
// EnterSet calls that give the player its stage data.
TEST_F(BuildStageRootTest, InitWithoutAStageRecordStops) {
    Start(1001); // a model the player never entered
    EXPECT_EQ(stage->modelTemplate, nullptr);
    EXPECT_TRUE(stage->pendingTargets.empty());
    EXPECT_EQ(Data().LoadStageRecord(1001), nullptr);
}

TEST_F(BuildStageRootTest, LaterPartShowsOnlyItsGroupAndHidesTheSkippedOne) {
    ASSERT_TRUE(player->OpenSet(1001));
    ASSERT_EQ(player->EnterSet(1001, -1), 1001);
    // `stageID` is the last finished part, so the stage opens part 2. The line has to follow
    // EnterSet, since the stage data is used without a null check.
    player->GetStageData(1001)->stageID = 1; // part 1 finished
    Start(1001);
    ASSERT_NE(stage->modelTemplate, nullptr);
    EXPECT_EQ(stage->curPart, 2);
    auto group = [&](const char* name) {
        return stage->modelTemplate->transform()->Find(std::string("ModelSet/") + name)->gameObject();
    };
    EXPECT_FALSE(group("Group0")->activeSelf());
    EXPECT_TRUE(group("Group1")->activeSelf());
    EXPECT_FALSE(group("Group2")->activeSelf()) << "a skipped group is hidden";
    EXPECT_EQ(stage->curPartRoot->gameObject()->name, "Stage2");
    EXPECT_TRUE(stage->isGroupFirstPart);
    EXPECT_EQ(stage->curStep, 1) << "the first part of a group keeps its base step built";
    EXPECT_EQ(stage->pendingTargets.size(), 3u);
}

// Two finished steps are steps 0 and 1, so building goes on at step 2, and `maxWaves` 2 makes that
// step the end of the open group. Its four bricks become the ghosts, and the same number must turn
// up loose without the bag.
TEST_F(BuildStageRootTest, ResumedPartRebuildsTheSavedStepsAndDropsTheRestAtOnce) {
    player->SaveStageRecord(2, 2);
    StageData* data = Data().GetOrLoadStageData(kModel);
    data->maxWaves = 2;
    data->finishWaves = 2;
    Start();
    EXPECT_TRUE(stage->isResumed);
    EXPECT_EQ(stage->curStep, 2);
    EXPECT_EQ(stage->stepCount, 2);
    EXPECT_EQ(stage->finishTilesCount, 1); // step 1 counted, step 0 never
    EXPECT_TRUE(stage->buildStageList[1]->isClosed);
    EXPECT_EQ(stage->pendingTargets.size(), 4u);
    EXPECT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 4u; }));
    EXPECT_FALSE(stage->bag->gameObject()->activeSelf()) << "no bag when resuming";
}

// PassStage and FinishStage both run, yet the part may be reported and rewarded only once. The 9
// points match the part's 9 bricks counted a single time.
TEST_F(BuildStageRootTest, FinishStageRunsOnce) {
    Start();
    // Recording begins after Start, so that only calls made while finishing are counted.
    CallLog::StartRecording();
    stage->PassStage();
    stage->FinishStage();
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportGameplayProgress(2,1003,1)"), 1);
    EXPECT_EQ(player->GetStageData(kModel)->stageID, 1);
    EXPECT_EQ(player->GetFinishSessionState().expGained, 9);
}

TEST_F(BuildStageRootTest, AutoBuildIsRefusedOnlyByTheBagTheTurnAFlightOrNothingLeft) {
    Start();
    EXPECT_FALSE(stage->AutoBuidling(0)) << "bag still closed";
    // Setting the two flags by hand puts the stage in the state it has after the bag was opened,
    // which leaves the lack of loose bricks as the only ground for refusal.
    stage->isCanAuto = true;
    stage->isShowPack = false;
    EXPECT_FALSE(stage->AutoBuidling(0)) << "no loose brick yet";
    stage->CreatePack();
    ASSERT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 1u; }));
    engine::Ref<BE::Building> loose = stage->looseBricks.front();
    // Kind means design and colour together, so changing the colour alone is enough to leave the
    // ghost without a matching brick.
    loose->matID = 21; // another colour than its ghost
    CallLog::StartRecording();
    // The call succeeds and the use is counted and reported even though no brick can fly; the
    // frames below show that nothing else happens.
    EXPECT_TRUE(stage->AutoBuidling(0)) << "started although no loose brick matches";
    EXPECT_EQ(stage->autoUseCount, 1);
    EXPECT_EQ(CountCalls("AnalyticsMgr.ReportGameplayProgress(3,1003,1)"), 1);
    // A flight starts at the end of a frame and not inside the call, so its absence can only be
    // seen by stepping on.
    for (int frame = 0; frame < 60; ++frame) {
        engine.Step();
        EXPECT_FALSE(town().isAutoFly || town().buildingSelected) << "nothing flies";
        EXPECT_FALSE(loose->rb->isKinematic) << "the loose brick stays where it lies";
    }
    EXPECT_EQ(stage->pendingTargets.size(), 1u) << "nothing was placed";

    // With its ghost's colour back, the same brick is a match. That this second call is accepted
    // also shows that the first one left no flight pending.
    loose->matID = stage->pendingTargets.front()->matID;
    ASSERT_TRUE(stage->AutoBuidling(1));
    EXPECT_EQ(stage->autoUseCount, 2);
    ASSERT_TRUE(StepUntil([&] { return stage->pendingTargets.empty(); }, 3.0)) << "the brick flies in and lands";
    // The step moves on some time after the last ghost is gone, hence a wait of its own.
    EXPECT_TRUE(StepUntil([&] { return stage->curStep == 2; }, 3.0));
}

// The flight ends where its ghost is when it ends, not where the ghost was when it began (nor
// thrown back to the tray for lying below the fall height on the way).
TEST_F(BuildStageRootTest, TheAutoFlightTracksItsGhost) {
    Start();
    stage->isCanAuto = true;
    stage->isShowPack = false;
    stage->CreatePack();
    ASSERT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 1u; }));
    engine.StepSeconds(1.0);
    engine::Ref<BE::Building> brick = stage->looseBricks.front();
    engine::Ref<BE::Building> ghost = stage->pendingTargets.front();
    ASSERT_TRUE(stage->AutoBuidling(0));
    engine.Step(); // the flight starts at the end of the frame
    const engine::Vector3 start = ghost->transform()->position();
    // Moving the ghost 3 units after the flight began tells the two possible ends apart: a flight
    // to the old place would end 3 units off, one that follows the ghost within 0.01.
    const engine::Vector3 moved = start + engine::Vector3(3.0f, 0.0f, 0.0f);
    ghost->transform()->SetPosition(moved);
    // The brick gets its `buildingTarget` when the flight ends, so the field serves as the signal.
    // Twice the flight time leaves room for a late start.
    ASSERT_TRUE(StepUntil([&] { return brick->buildingTarget; }, 2 * BE::BuildStageRoot::kAutoFlightTime))
        << "the flight did not end";
    const engine::Vector3 end = brick->transform()->position();
    EXPECT_LT(glm::distance(end, moved), 0.01f) << "the flight ends on the ghost";
    EXPECT_GT(glm::distance(end, start), 2.5f) << "not where the ghost was";
}

TEST_F(BuildStageRootTest, TheShownStepIsRingedInRedOnTopUntilItIsClosed) {
    Start();
    // Gives the effect on a step's own object, or null if the step has none, so results are
    // checked before use.
    const auto ring = [&](int step) {
        return stage->buildStageList[static_cast<std::size_t>(step)]
            ->gameObject()
            ->GetComponent<engine::HighlightEffect>();
    };
    engine::HighlightEffect* shown = ring(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->highlighted);
    EXPECT_TRUE(shown->enabled());
    EXPECT_EQ(shown->outlineWidth, 5.0f);
    EXPECT_EQ(shown->outlineColor, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(shown->alwaysOnTop);
    EXPECT_EQ(shown->outlineQuality, engine::HighlightQuality::Fastest);
    // Comparing the whole list proves that no other step is ringed, which looking at `shown` alone
    // could not.
    EXPECT_EQ(engine::HighlightEffect::allHighlighted(), std::vector<engine::HighlightEffect*>{shown});

    stage->isCanAuto = true;
    stage->isShowPack = false;
    stage->CreatePack();
    ASSERT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 1u; }));
    ASSERT_TRUE(stage->AutoBuidling(0));
    // Waits for both signs, the new current step and the closing of the old one, so that the
    // checks do not depend on which comes first.
    ASSERT_TRUE(StepUntil([&] { return stage->curStep == 2 && stage->buildStageList[1]->isClosed; }, 5.0));
    // The effect stays on the closed step and is only switched off, so `shown` can still be read
    // here.
    EXPECT_FALSE(shown->highlighted);
    EXPECT_FALSE(shown->enabled());
    ASSERT_NE(ring(2), nullptr);
    EXPECT_EQ(engine::HighlightEffect::allHighlighted(), std::vector<engine::HighlightEffect*>{ring(2)});
}

// Renderers under `root` that draw, with the vertices they draw.
struct Drawn {
    int renderers = 0;
    int vertices = 0;
    std::vector<std::string> names;
};
// Counts what would really be drawn: inactive objects are passed over by the search, disabled
// renderers and those without a mesh by the test below. `except` leaves out whole bricks, such as
// the ghosts, which hang under the same root as the placed ones.
Drawn DrawnUnder(const engine::Transform& root, const std::vector<engine::Ref<BE::Building>>& except = {}) {
    Drawn drawn;
    for (engine::MeshRenderer* renderer : root.gameObject()->GetComponentsInChildren<engine::MeshRenderer>(false)) {
        // An entry of `except` may be an empty reference, so it is checked before its transform is
        // used.
        const bool excluded = std::any_of(except.begin(), except.end(), [&](const auto& brick) {
            return brick && renderer->transform()->IsChildOf(brick->transform());
        });
        if (excluded || !renderer->enabled() || !renderer->mesh()) continue;
        ++drawn.renderers;
        drawn.vertices += renderer->mesh()->vertexCount();
        drawn.names.push_back(renderer->gameObject()->name);
    }
    return drawn;
}

// The finished part is drawn by two combined meshes, one for its rebuilt bricks under the model
// root and one for its closed steps under the template. Nothing of it may be drawn a second time
// by its single pieces.
TEST_F(BuildStageRootTest, ALaterPartDrawsTheEarlierOneAsOneMeshOfBricksAndOneOfClosedSteps) {
    player->GetStageData(kModel)->stageID = 1; // part 1 finished
    Start();
    ASSERT_EQ(stage->curPart, 2);
    ASSERT_FALSE(stage->doneSteps.empty());
    // Adds up the vertices of the bricks' own meshes, including inactive objects, since a combined
    // brick no longer draws itself. A brick left out of the combined mesh, or put in twice, would
    // change the total.
    int rebuiltVertices = 0;
    for (const auto& step : stage->doneSteps)
        for (const StageBrickInfo& record : step->buildDataList)
            rebuiltVertices +=
                record.brickObject->GetComponentInChildren<engine::MeshFilter>(true)->sharedMesh->vertexCount();

    const Drawn bricks = DrawnUnder(*stage->modelRoot, stage->pendingTargets);
    EXPECT_EQ(bricks.names, std::vector<std::string>{"BuildingBaker-mesh"});
    EXPECT_EQ(bricks.vertices, rebuiltVertices) << "every rebuilt brick is in the combined mesh";
    const Drawn template_ = DrawnUnder(*stage->modelSet->transform());
    EXPECT_EQ(std::count(template_.names.begin(), template_.names.end(), "BuildedStageBaker-mesh"), 1);
    // The single steps must be silent now that the combined mesh draws them.
    for (const auto& step : stage->doneSteps) EXPECT_EQ(DrawnUnder(*step->transform()).renderers, 0);
    // Empty queues mean that a later combine does not take the same pieces again.
    EXPECT_TRUE(stage->brickBakeQueue.empty());
    EXPECT_TRUE(stage->stepBakeQueue.empty());
}

// During play the placed bricks are combined at the start of a step group once their queue holds
// `combineCount` of them: step 1 places one brick, step 2 starts the next group.
class PlayBakeTest : public BuildFixture {
protected:
    // Sets the stage up by hand instead of calling Start, because `combineCount` has to be in
    // place before Init. The checks are EXPECTs, as an ASSERT cannot be used in a function that
    // returns a value. The result is the brick placed in step 1.
    engine::Ref<BE::Building> PlaceOneBrickAndStartTheNextGroup(int combineCount) {
        scenes.EnterBuildStage(kModel);
        stage = BuildScene::BuildStage();
        stage->combineCount = combineCount;
        stage->Init();
        stage->isCanAuto = true;
        stage->isShowPack = false;
        stage->CreatePack();
        EXPECT_TRUE(StepUntil([&] { return stage->looseBricks.size() == 1u; }));
        engine::Ref<BE::Building> placed = stage->looseBricks.front();
        EXPECT_TRUE(stage->AutoBuidling(0));
        // `isShowPack` was cleared above, so its return shows that the next group has begun, which
        // is when the queue is looked at.
        EXPECT_TRUE(StepUntil([&] { return stage->curStep == 2 && stage->isShowPack; }, 5.0)) << "no next group";
        return placed;
    }
    // Looks at the renderer's own switch, searching inactive objects too, because a combined brick
    // keeps its object and loses only its drawing. Inside this fixture the name hides the struct
    // `Drawn`.
    static bool Drawn(const BE::Building& brick) {
        return brick.GetComponentInChildren<engine::MeshRenderer>(true)->enabled();
    }
};

// With a threshold of 1 the single landed brick is enough. It stops drawing itself, leaves the
// queue and appears in a second mesh next to the one made for the base at the start.
TEST_F(PlayBakeTest, AQueueAtTheThresholdIsCombined) {
    engine::Ref<BE::Building> placed = PlaceOneBrickAndStartTheNextGroup(1);
    ASSERT_TRUE(placed);
    EXPECT_FALSE(Drawn(*placed));
    EXPECT_TRUE(stage->brickBakeQueue.empty());
    EXPECT_EQ(DrawnUnder(*stage->modelRoot, stage->pendingTargets).names,
              (std::vector<std::string>{"BuildingBaker-mesh", "BuildingBaker-mesh"})) // the base, then step 1
        << "one mesh per combine";
}

// One brick of the 20 needed: it stays in the queue and goes on drawing itself, so it does not
// vanish while it waits.
TEST_F(PlayBakeTest, AQueueBelowTheThresholdWaits) {
    engine::Ref<BE::Building> placed = PlaceOneBrickAndStartTheNextGroup(20); // the game's threshold
    ASSERT_TRUE(placed);
    EXPECT_TRUE(Drawn(*placed));
    EXPECT_EQ(stage->brickBakeQueue.size(), 1u);
}

TEST_F(BuildStageRootTest, TheBagIsAPouchWhoseKnotTheSwipePopsAndThatTipsOverToPour) {
    Start();
    // The bag takes the swipe only while `isOpening` is set, and the flag falls again once the bag
    // is open.
    ASSERT_TRUE(StepUntil([&] { return stage->bag->isOpening; }, 3.0));
    engine::Transform* body = stage->bag->transform()->Find("Body");
    engine::Transform* knot = stage->bag->transform()->Find("Body/Knot");
    ASSERT_TRUE(body && knot);
    auto* pouch = body->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(pouch && pouch->enabled() && pouch->mesh()) << "the bag is drawn";
    // The knot is a child of the body, so its local height is not changed by the body tipping
    // over; only the pop can raise it.
    const float closedKnot = knot->localPosition().y;
    SwipeBag();
    ASSERT_TRUE(StepUntil([&] { return !stage->bag->isOpening; }, 5.0)) << "not opened";
    EXPECT_GT(knot->localPosition().y, closedKnot + 1.0f) << "the knot popped off";
    ASSERT_TRUE(StepUntil([&] { return !stage->looseBricks.empty(); }, 5.0)) << "nothing poured";
    // Read once bricks have come out, because the bag has to be tipped by then.
    EXPECT_NEAR(body->localEulerAngles().z, 160.0f, 1.0f) << "tipped over the tray";
    EXPECT_FALSE(knot->gameObject()->activeSelf());
}

// The model has steps 0 to 2 and the book starts at step 1. Five pages on stop at 2, and nine back
// from there stop at 0.
TEST_F(BuildStageRootTest, BookPagingStaysWithinTheSteps) {
    Start();
    stage->AddStage(5);
    EXPECT_EQ(stage->shownStep, 2);
    stage->AddStage(-9);
    EXPECT_EQ(stage->shownStep, 0);
}

// The next step's icons are made while the book turns and the tray is hidden.
TEST_F(BuildStageRootTest, ATrayIconMadeWhileTheTrayIsHiddenIsFittedAsOneMadeInSight) {
    Start();
    ASSERT_EQ(stage->trayIcons.size(), 1u);
    const engine::Transform& shownModel = *stage->trayIcons.front()->modelRoot;
    // Scale and position are copied, since ShowStage makes the icons anew and `shownModel` must
    // not be used after it.
    const engine::Vector3 scale = shownModel.localScale();
    const engine::Vector3 position = shownModel.localPosition();
    // Guards the comparison: if the brick needed no shrinking, an icon that was never fitted could
    // pass as well.
    ASSERT_LT(scale.x, 1.0f) << "the brick is shrunk into its cell";
    stage->tilesRoot->gameObject()->SetActive(false);
    stage->ShowStage(stage->shownStep);
    stage->tilesRoot->gameObject()->SetActive(true);
    ASSERT_EQ(stage->trayIcons.size(), 1u);
    const engine::Transform& madeHidden = *stage->trayIcons.front()->modelRoot;
    EXPECT_NEAR(madeHidden.localScale().x, scale.x, 1e-4f);
    EXPECT_NEAR(glm::distance(madeHidden.localPosition(), position), 0.0f, 1e-4f);
}

// Progress is kept in two places, the stage record and the player's stage data, and leaving has to
// clear both, or the next start could resume a build that was given up.
TEST_F(BuildStageRootTest, ExitClearsTheSavedProgress) {
    Start();
    stage->ExitStage();
    EXPECT_EQ(Data().LoadStageRecord(kModel), nullptr);
    EXPECT_EQ(player->GetStageData(kModel)->maxWaves, 0);
}

// The tray of a step whose bricks are `kinds`, in this order: one icon per kind, and the landing
// of the step's last brick ticks off its own kind only.
struct TrayCase {
    // Names the case, both in failure messages and, with its spaces replaced, in the test's own
    // name.
    const char* what;
    std::vector<BrickKind> kinds;
    std::vector<std::pair<BrickKind, std::string>> shown;        // icon kinds and counters, left to right
    std::vector<std::pair<BrickKind, std::string>> afterLanding; // the same once the last brick landed

    // GoogleTest finds this function by argument-dependent lookup and prints the case's name
    // instead of its raw bytes.
    friend void PrintTo(const TrayCase& test, std::ostream* out) { *out << test.what; }
};

class TrayKindTest : public BuildStageRootTest, public ::testing::WithParamInterface<TrayCase> {
protected:
    static constexpr int kStep = 2;
    // The counter an icon shows, or "OK" for its tick.
    static std::string Shown(const BE::TilesIcon& icon) {
        // The tick takes precedence, so the counter's text is not looked at once a kind is
        // complete.
        return icon.okIcon->activeSelf() ? "OK" : icon.countTxt->text;
    }
    std::vector<std::pair<BrickKind, std::string>> Tray() const {
        std::vector<std::pair<BrickKind, std::string>> tray;
        for (const auto& icon : stage->trayIcons) tray.emplace_back(icon->BuildData->Kind(), Shown(*icon));
        return tray;
    }
    // Gives the first records of the step the case's kinds, drops the rest and starts the step.
    void StartStepOfKinds(const std::vector<BrickKind>& kinds) {
        auto& records = stage->buildStageList[kStep]->buildDataList;
        // Without enough records, resize would add blank ones instead of cutting the list.
        ASSERT_GE(records.size(), kinds.size());
        records.resize(kinds.size());
        // Only design and colour are replaced; the records keep the rest of their data. This has
        // to be done before NextStage, which makes the step's ghosts and icons from them.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            records[i].designID = kinds[i].designId;
            records[i].matID = kinds[i].matId;
        }
        // Jumps straight to the step without placing the brick of step 1, whose ghost therefore
        // stays among the pending ones.
        stage->curStep = kStep;
        stage->NextStage();
    }
    // Lands a new brick of its ghost's kind on the last ghost of the step.
    void LandLastBrick() {
        // The loop keeps overwriting `ghost`, so it ends with the last match. The check of
        // `stageIndex` passes over the ghost left from step 1.
        BE::Building* ghost = nullptr;
        for (const auto& target : stage->pendingTargets)
            if (target->stageIndex == kStep) ghost = target.get();
        ASSERT_NE(ghost, nullptr);
        engine::GameObject* object = ResourceMgr::Instance()->InstantiateUnder("Bricks/" + ghost->BricksID, nullptr);
        auto* brick = object->GetComponent<BE::Building>();
        // Using the ghost's own build data gives the new brick the same kind as the ghost.
        brick->Init(*ghost->buildData, true);
        // No drag or flight takes place here, so the target is set by hand before the landing.
        brick->buildingTarget = ghost;
        stage->LandBuilding(*brick);
    }
};

// The landing must change exactly one entry: with two bricks of one kind its counter goes from 0/2
// to 1/2, and with two kinds the second becomes "OK" while the first stays at 0/1.
TEST_P(TrayKindTest, EachKindHasItsOwnIconAndCounter) {
    const TrayCase& test = GetParam();
    Start();
    StartStepOfKinds(test.kinds);
    EXPECT_EQ(Tray(), test.shown);
    LandLastBrick();
    EXPECT_EQ(Tray(), test.afterLanding);
}

// The second case fails if bricks are matched by design alone, the third if ids are matched by
// their beginning, as "3068" is also the start of "3068bp01".
INSTANTIATE_TEST_SUITE_P(Kinds, TrayKindTest,
                         ::testing::Values(TrayCase{"one kind twice",
                                                    {{"3068", 21}, {"3068", 21}},
                                                    {{{"3068", 21}, "0/2"}},
                                                    {{{"3068", 21}, "1/2"}}},
                                           TrayCase{"one design in two colours",
                                                    {{"3068", 21}, {"3068", 23}},
                                                    {{{"3068", 21}, "0/1"}, {{"3068", 23}, "0/1"}},
                                                    {{{"3068", 21}, "0/1"}, {{"3068", 23}, "OK"}}},
                                           TrayCase{"a design id that starts with another",
                                                    {{"3068", 21}, {"3068bp01", 21}},
                                                    {{{"3068", 21}, "0/1"}, {{"3068bp01", 21}, "0/1"}},
                                                    {{{"3068", 21}, "0/1"}, {{"3068bp01", 21}, "OK"}}}),
                         [](const ::testing::TestParamInfo<TrayCase>& info) {
                             // GoogleTest allows no spaces in the names of parameterized tests, so
                             // they become underscores.
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
} // namespace Game::Testing
