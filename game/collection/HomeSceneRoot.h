#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBaker.h"
#include "game/core/SceneCameraStack.h"
#include "game/ui/HomeSceneModel.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Game {
class FinishShow;
class Model_TableItem;
class Set_TableItem;
class StageData;
class StageRoot;
} // namespace Game

namespace Game::UI {

class MainUI;

// The home scene's root: shows the current set's model rebuilt from its bricks (built parts solid,
// the rest outlined), the set's box, the bags of the parts left, the finish show after a part and
// the routing from it to the reward screen, the model check screen or the theme scene.
class HomeSceneRoot : public engine::MonoBehaviour, public SceneCameraStack, public HomeSceneModel {
public:
    static constexpr const char* kBagPath = "Prefabs/Buildings/pexobagG";
    static constexpr const char* kBoxAnimatorName = "ModelBoxRoot";
    static constexpr int kMaxBags = 5;
    static constexpr float kBagScale = 0.47f;
    static constexpr float kBagInterval = 0.4f;
    static constexpr float kBagDropHeight = 2.0f;
    static constexpr float kRevealTime = 5.0f;
    static constexpr float kOutlineWidth = 0.2f;
    static constexpr std::int32_t kTestPassCost = 30;

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> ShowModelCamera;
    engine::Ref<engine::GameObject> modelRootParent;
    engine::Ref<engine::Transform> modelRoot;
    engine::Ref<engine::Transform> showModelRoot;
    engine::Ref<engine::MeshBaker> buildingBaker, unBuildingBaker;
    engine::Ref<engine::GameObject> finishNodeObj, startNodeObj;
    engine::Ref<FinishShow> finishShowCfg;
    engine::Ref<engine::GameObject> finishEffectObj;
    engine::Ref<engine::GameObject> pexoBoxRoot;
    engine::Ref<engine::GameObject> bagObj;

    // Entry from the main screen (only under the home logic): camera stack, then the current set
    // with the part the build just finished.
    void Init(MainUI* mainUI) override;
    // The main screen's set texts, then the set's model (stage 0: no finish show).
    void ShowSet(std::int32_t setId, int stage);
    // Makes the set current and shows it from scratch.
    void ChangeSet(std::int32_t setId) override;
    // Test pass of one part without building: finishes the next part, spends the part cost when
    // held and shows the set again.
    void PassStage() override;
    // Ends the finish show at once: all new bricks shown, bubbles hidden, the tips' end shown.
    void SkipFinishShow(bool allDone);
    // Puts the model under the reward view and opens the reward screen.
    void ShowModelRewardUI();
    // Shows the outline and the model again; the finish effect follows the model's finish flag.
    void FinishUIEnd() override;
    // Hides the outline.
    void FinishUIStart();
    // true: shows the model's parent 0.05 s later; false: hides it now and cancels a pending show.
    void SetModelRootParentActive(bool visible) override;
    // Shows or hides the model check camera; hiding also clears its target texture.
    void SetShowModelCameraActive(bool visible);
    // Stacks the overlay camera on the main camera.
    void AddToCameraStackList(engine::Camera* camera) override;
    // Removes the first stacked camera whose object has the camera's object name.
    void RemoveCameraStackList(engine::Camera* camera) override;

    // Hides the parts above `part`, collects the built and unbuilt bricks for the bakes; the bricks of
    // `part` itself wait in pendingBricks for the show unless `revealNow`.
    void ApplyPartVisibility(const std::vector<StageRoot*>& parts, int part, bool revealNow);
    // Combines the built bricks into builtMesh (with a box collider) and the unbuilt ones into the
    // white-outlined unbuiltMesh.
    void BakeBuiltBricks();
    void BakeUnbuiltBricks();

    MainUI* mainUI() const { return mainUI_.get(); }
    engine::GameObject* modelInstance() const { return modelInstance_.get(); }
    engine::GameObject* builtMesh() const { return builtMesh_.get(); }
    engine::GameObject* unbuiltMesh() const { return unbuiltMesh_.get(); }
    const std::vector<engine::Ref<engine::GameObject>>& pendingBricks() const { return pendingBricks_; }
    const std::vector<engine::Ref<engine::GameObject>>& builtBakeList() const { return builtBakeList_; }
    const std::vector<engine::Ref<engine::GameObject>>& unbuiltBakeList() const { return unbuiltBakeList_; }
    const std::map<int, engine::Ref<engine::GameObject>>& bagCache() const { return bagCache_; }
    int partBrickCount() const { return partBrickCount_; }
    float builtMeshCenterY() const { return builtMeshCenterY_; }
    bool isLastPart() const { return isLastPart_; }
    const Set_TableItem* setRow() const { return setRow_; }
    bool IsFinishShowRunning() const { return finishRoutine_.running(); }

private:
    void LoadSet(std::int32_t setId, int stage);
    engine::Routine ModelSwitchRoutine(int modelId, int stage);
    void ShowLoadedModel(int stage);
    void RebuildModel(int stage);
    void CollectRenderers(engine::GameObject& object, std::vector<engine::Ref<engine::GameObject>>& list,
                          bool singleMaterial);
    void CollectPart(StageRoot& part, std::vector<engine::Ref<engine::GameObject>>& list, bool singleMaterial);
    engine::GameObject* Bake(engine::MeshBaker* baker, std::vector<engine::Ref<engine::GameObject>>& list);
    void StartBagDrop();
    engine::Routine BagDropRoutine(int partsLeft);
    engine::GameObject* Bag(int index);
    void LoadSetBox(int modelId);
    void EnterFinishLayout();
    void SetFinishEffect(bool on);
    engine::Routine FinishShowRoutine(bool allDone, int stage, int partCount);
    void ShowFinishTips(bool allDone);
    engine::Routine LikesRoutine(bool allDone);
    void OpenModelCheck();
    void OnModelCheckShown();
    void OnModelCheckRestart();
    void ReturnToHomeView();
    void RestoreSavedPose();
    void DestroyShownModel();
    void PlayUISound(const char* clip) const;

    engine::Ref<MainUI> mainUI_;
    engine::Ref<engine::Animator> boxAnimator_;
    const Set_TableItem* setRow_ = nullptr;
    const Model_TableItem* modelRow_ = nullptr;
    StageData* stageData_ = nullptr;
    bool isLastPart_ = false;
    engine::Ref<engine::GameObject> modelInstance_;
    std::vector<engine::Ref<engine::GameObject>> builtBakeList_, unbuiltBakeList_, pendingBricks_;
    engine::Ref<engine::GameObject> builtMesh_, unbuiltMesh_;
    float builtMeshCenterY_ = 0.0f;
    int partBrickCount_ = 0;
    std::map<int, engine::Ref<engine::GameObject>> bagCache_;
    engine::Vector3 savedParentPosition_{0.0f};
    engine::Quaternion savedModelRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 bagPosition_{0.0f};
    engine::Coroutine finishRoutine_;
    int loadSerial_ = 0;
};

} // namespace Game::UI
