#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshBaker.h"
#include "game/build/BuildStage.h"
#include "game/build/Building.h"
#include "game/build/ModelSet.h"
#include "game/build/PackObject.h"
#include "game/build/StageRoot.h"
#include "game/build/TilesIcon.h"

#include <map>
#include <string>
#include <vector>

namespace Game {
class FinishCamera;
class Model_TableItem;
class StageData;
} // namespace Game

namespace BE {

class SceneTown;

// Runs the building of one part of one model in the build scene: rebuilds what is built,
// groups the steps, makes the ghosts and the tray, drops the bricks, books landed bricks,
// saves the step progress and ends or leaves the part.
class BuildStageRoot : public engine::MonoBehaviour {
public:
    static constexpr int kStepWeight = 40;
    static constexpr float kInputMoveTime = 0.2f;
    static constexpr float kTurnTime = 0.3f;
    static constexpr float kTurnOffset = 90.0f;
    static constexpr float kCameraRenderDelay = 0.1f;
    static constexpr float kDropInterval = 0.02f;
    static constexpr float kDialogueWait = 0.5f;
    static constexpr float kAutoFlightTime = 0.1f;
    static constexpr float kAutoSnapWait = 0.5f;
    static constexpr float kTrayIconSpacing = 2.6f;
    static constexpr const char* kBagPath = "Prefabs/Buildings/pexobagG";
    static constexpr const char* kIconPath = "Prefabs/Buildings/TilesIcon";
    static constexpr const char* kGhostMaterial = "Materials/PexoTrans";

    engine::Ref<engine::Transform> iconRoot; // the tray: the loose bricks' parent
    engine::Vector2 trayHalfSize{0.0f};      // x and z inside the tray's walls; zero: no walls
    engine::Ref<engine::Transform> cameraRoot;
    engine::Ref<engine::Transform> tilesRoot;
    engine::Ref<engine::Transform> packsRoot;
    engine::Ref<engine::Transform> groundRoot;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<SceneTown> sceneTown;
    engine::Ref<engine::MonoBehaviour> rotateObj;     // an IRotateObject
    engine::Ref<Game::FinishCamera> finishCamera;     // takes the finished part's picture
    engine::Ref<engine::VirtualCamera> stageCamera;   // the scene's camera rig, held by the part root being built
    engine::Ref<engine::MeshBaker> buildingbaker;     // combines placed bricks
    engine::Ref<engine::MeshBaker> buildedStagebaker; // combines closed template steps

    int stepCount = 0;
    int combineCount = 20;
    bool isCanAuto = false;
    bool isShowPack = false;
    int finishTilesCount = 0;
    int stepWeight = kStepWeight;
    int curStep = 1;
    int curPart = 0;
    std::vector<engine::Ref<BuildStage>> buildStageList;
    std::vector<engine::Ref<Building>> pendingTargets;
    std::vector<engine::Ref<engine::GameObject>> brickBakeQueue; // placed bricks' renderers to combine
    std::vector<engine::Ref<engine::GameObject>> stepBakeQueue;  // closed steps' renderers to combine
    std::vector<engine::Ref<Building>> looseBricks;
    std::vector<engine::Ref<BuildStage>> doneSteps;
    std::vector<engine::Ref<TilesIcon>> trayIcons;
    engine::Ref<BuildStage> curStage;
    bool isGroupFirstPart = true;
    int shownStep = 0;
    int partBrickCount = 0;
    engine::Ref<Game::StageRoot> curPartRoot;
    const Game::Model_TableItem* modelRow = nullptr;
    engine::Ref<Game::ModelSet> modelSet;
    engine::Ref<engine::GameObject> modelTemplate;
    bool isResumed = false;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> hiddenBigBricks;
    bool isFinished = false;
    engine::Ref<Game::PackObject> bag;
    float lowestBrickY = 1000.0f;
    int autoUseCount = 0;

    // Makes the bag and the two mesh combiners the scene does not set.
    void Awake() override;
    // Everything up to the first step of the current part (only under the build scene logic).
    void Init();
    // Selects the current step, makes its ghosts and starts it; finishes a part with no step left.
    void NextStage();
    // Shows step n in the book, the model and the tray.
    void ShowStage(int n);
    // ShowStage with the shown step moved by `delta`, kept within the steps that exist.
    void AddStage(int delta);
    // Reveals the matching ghosts of `brick` that have no base.
    void ShowBuilding(const Building& brick);
    // Hides every pending ghost and clears its no-base mark.
    void HideBuilding();
    // The world angles of the first pending ghost of the brick's kind; false (zero) without one.
    bool GetBuildingAngle(const Building& brick, engine::Vector3& angles) const;
    // Books a landed brick: placed look, ghost removed, tray count, task event.
    bool LandBuilding(Building& brick);
    // True when this object is active and no ghost is pending.
    bool CheckStage() const;
    // Advances the step; true when a further step starts, false when pending or finished.
    bool OnFinishClick();
    // Ends the part once: FinishPart, the model's picture "Model_<id>_<part>", the part-finish
    // screen and its reports.
    void FinishStage();
    // Counts every brick of the part as placed, then FinishStage.
    void PassStage();
    // Starts one auto build; true when started.
    bool AutoBuidling(int source);
    // Leaves without finishing: clears the saved step progress and goes home.
    void ExitStage();
    // Starts dropping the loose bricks of the current step group.
    void CreatePack();

    // The group end reached from `start` (after `groupEndBefore`) adding step weights up to `limit`.
    static int GroupEnd(const std::vector<int>& weights, int start, int groupEndBefore, int limit);
    // The fixed group end of a start step while no part was ever finished, or -1.
    static int TutorialGroupEnd(int start);

private:
    bool LoadTemplate(int modelId);
    void PrepareGroups();
    void PrepareSteps();
    void LowerToTemplate();
    void InitStage();
    void RebuildStep(const BuildStage& step);
    static void CloseRebuilt(BuildStage& step);
    void SetStageBuilding();
    void StartStage();
    void StartGroup();
    void TurnToStep();
    void MakeTrayIcon(Building& target, int step);
    // Puts the tray icons side by side in a row centred on the tray root.
    void LineUpTrayIcons() const;
    void QueueStep(BuildStage& step);
    void BakeQueues(std::size_t atLeast);
    void ReportPartEnd() const;
    bool InBuildScene() const;
    int ModelId() const;
    engine::Routine DropBricksRoutine();
    engine::Routine AutoBuildRoutine();
    void DropBrick(const Game::StageBrickInfo& record, int step);
    Building* FindAutoTarget() const;
    Building* FindLooseBrickFor(const Building& target) const;
    engine::GameObject* MakeBrick(const Game::StageBrickInfo& record, engine::Transform* parent) const;
};

} // namespace BE
