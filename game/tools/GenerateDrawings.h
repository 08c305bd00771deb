#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/build/BrickKind.h"
#include "game/build/BuildStage.h"
#include "game/build/Building.h"

#include <string>
#include <vector>

namespace Game {

class CheckBox;
class DrawingUI;
class DrawingsBox;
class ModelSet;

// Step drawing tool: turns a model template's placeholders into bricks with contact boxes,
// groups the bricks into small buildable steps under the first part, picks each step's view
// yaw by probing which bricks the camera sees, and turns the bricks back into placeholders.
class GenerateDrawings : public engine::MonoBehaviour {
public:
    static constexpr float kNearDistance = 4.0f; // farthest a step's next brick may lie from the last one

    engine::Ref<DrawingUI> drawingUI;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> cameraRoot;
    engine::Ref<engine::Transform> camera;
    engine::Ref<CheckBox> checkBox;
    std::vector<engine::Ref<engine::BoxCollider>> sideList; // index 4: reference point of distance orders
    int stepTypeCount = 4;
    int stepBrickCount = 10;
    std::vector<engine::Ref<BE::Building>> remainingBricks;
    std::vector<engine::Ref<BE::Building>> baseBricks;
    std::vector<engine::Ref<BE::BuildStage>> generatedSteps;
    std::vector<engine::Ref<BE::Building>> currentStepBricks;
    std::vector<engine::Ref<BE::Building>> candidateBricks;
    std::vector<engine::Ref<BE::Building>> groupedBricks;

    // Sets up the tool modules when none exist, then makes a brick with contact boxes beside every
    // placeholder of every part (logged and skipped: unknown design; no contact boxes: unknown material).
    void Load();
    // Groups the second visible step's bricks on top of the first; an error and nothing grouped
    // with fewer than two visible steps.
    void Generate();
    // Regroups the bricks of the hidden steps on top of the shown ones, destroying the hidden
    // steps (one still holding placeholders without bricks stays), then refreshes the drawing screen.
    void ResetGenerate();
    // Shows every step, drops the empty ones, keeps each brick's sticker on its placeholder and
    // destroys the bricks.
    void Drawing();
    // Splits the steps after the first where the camera cannot see every brick at any quarter turn:
    // a brick of the step that hides others moves to a step after it ("<name> block"), bricks hidden
    // by other steps to a step before it ("<name> front"); each step keeps the yaw it was seen at.
    void SplitByVisibility();
    // True while a grouping, yaw search or visibility split runs.
    bool generating() const { return generating_; }
    // True when the last run ended on an error.
    bool failed() const { return failed_; }

protected:
    void Start() override;

private:
    using BrickList = std::vector<engine::Ref<BE::Building>>;
    struct YawTry {
        int blocked = 0;
        float yaw = 0.0f;
    };
    // A probe ray stopped by a collider: the brick it belongs to when that is a mesh of the same step.
    struct ProbeHit {
        engine::Ref<BE::Building> owner;
        bool sameStep = false;
    };
    struct SplitState {
        engine::Ref<engine::GameObject> lastNew;
        std::vector<engine::Ref<BE::BuildStage>> wholeMoves; // steps that took every brick of the one they replaced
    };

    engine::Routine GroupAndRefresh();
    engine::Routine Grouping();
    engine::Routine YawSearch();
    engine::Routine ProbeStep(const BE::BuildStage& step, YawTry& attempt);
    engine::Routine VisibilitySplit();
    engine::Routine ProbeUntilBlocked(const BE::BuildStage& step, YawTry& attempt, BrickList& blockList,
                                      BrickList& frontList);
    void BeginProbing();
    void PrepareStep(BE::BuildStage& step);
    void TurnToLeastBlocked(std::vector<YawTry>& tries);
    void EndProbing();
    static void List(BrickList& list, BE::Building& brick);
    static BE::Building* MostListed(const BrickList& list);
    static void HideChild(engine::Transform& parent, int index);
    engine::GameObject* NewStepBeside(const BE::BuildStage& step);
    engine::Ref<BE::BuildStage> SplitBlocking(BE::BuildStage& step, const BrickList& blockList);
    engine::Ref<BE::BuildStage> SplitFront(BE::BuildStage& step, const BrickList& frontList, SplitState& state);
    bool Fail(const std::string& message);
    void DressBrick(BE::Building& brick, Bricks& placeholder);
    void StartGrouping(bool refreshScreen);
    BE::Building* NextBrick();
    BE::Building* FromBase();
    BE::Building* FromCandidates(bool checkSupport) const;
    bool IsSupported(const BE::Building& brick) const;
    bool IsRemaining(const BE::Building* brick) const;
    bool IsCandidate(const BE::Building* brick) const;
    bool Examine(BE::Building& brick);
    void Join(BE::Building& brick);
    void CloseStep();
    engine::Collider* CoverOf(const BE::Building& brick) const;
    std::vector<ProbeHit> ProbeBrick(const BE::Building& brick, const BE::BuildStage& step);
    void SortForNextPick();
    void SortBoxLists();
    std::vector<BE::BuildStage*> Steps(bool includeHidden) const;
    engine::Transform* FirstStageRoot() const;
    ModelSet* FirstModelSet() const;
    engine::Vector3 ReferencePoint() const;
    float ReferenceDistance(const BE::Building& brick) const;
    void TurnModelTo(float yaw);

    engine::Ref<BE::Building> lastGrouped_;
    int stepNumber_ = 1;
    engine::Ref<engine::Transform> targetStage_;
    std::vector<BrickKind> stepKinds_;
    engine::Ref<engine::Collider> stepCover_;
    bool coverSet_ = false;
    int stepLevel_ = 0;
    float yaw_ = 0.0f;
    bool generating_ = false;
    bool failed_ = false;
};

} // namespace Game
