#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/SceneCameraStack.h"
#include "game/core/SceneSwitchArgs.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {
class ThemeShowModel;
}

namespace Game::UI {

class ThemeCameraOpt;
class ThemeModelRoot;

// A theme scene's diorama: builds every placed set from its bricks (finished sets built and
// clickable, the others as outlined silhouettes), gives each set its floating button, claims
// set rewards, swaps the background and lends finished models to the detail view.
class ThemeSceneRoot : public engine::MonoBehaviour, public SceneCameraStack {
public:
    static constexpr const char* kRewardButton = "Prefabs/ThemeScene/ThemeModelRewardBtn";
    static constexpr const char* kBuildButton = "Prefabs/ThemeScene/ThemeModelBtn";
    static constexpr const char* kGetButton = "Prefabs/ThemeScene/ThemeModelGetBtn";
    static constexpr float kStickerScale = 1.05f;

    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Transform> modelRoot;
    std::vector<engine::Ref<engine::Transform>> modelRootList;

    // Builds the scene for the theme; nothing unless a theme scene logic runs.
    void Init(int themeId);
    // Appends the camera to the scene camera's stack.
    void AddToCameraStackList(engine::Camera* camera) override;
    // Removes the first stacked camera whose object has the same name.
    void RemoveCameraStackList(engine::Camera* camera) override;
    // Enables or disables the drag control, when the scene has one.
    void SetThemeCameraOpt(bool enabled);
    // Background material "Mat_Theme{id}" / "Mat_Theme{id}_1" on "BGPlane01".
    void ChangeNormalBgMat();
    void ChangeFinishBgMat();
    // Stops the drag control and opens "CheckThemeModelUI" for the set.
    void ShowCheckThemeModelUI(int setId);
    // Lends the finished set's model to the detail view and opens "CheckModelUI" for it.
    void ShowCheckThemeModelFinishUI(int setId, engine::Transform* clicked);
    // Puts the lent model back on its node and ends the detail view.
    void RestoreCheckThemeModel();
    // A set bought here: its button becomes the build button and its model stops taking clicks.
    void OnModelBuySuccess(int setId);
    // Grants the set's reward once (1 diamond) and destroys its button.
    void ClaimSetReward(engine::GameObject* button, int setId);
    void SetModelCanClick(bool canClick) { modelCanClick = canClick; }
    bool GetModelCanClick() const { return modelCanClick; }

    bool modelCanClick = false;

    int themeId() const { return themeId_; }
    const std::vector<int>& setList() const { return setList_; }
    int loadedModelCount() const { return loadedModelCount_; }
    engine::GameObject* SetModel(int setId) const;
    engine::GameObject* currentModelObject() const { return currentModelObject_.get(); }
    engine::Material* backgroundMaterial() const { return bgMaterial_.get(); }

protected:
    void OnDestroy() override;

private:
    struct DetailView {
        engine::Ref<ThemeModelRoot> node;
        engine::Ref<engine::GameObject> rewardButton;
    };

    ThemeSceneMode Mode() const;
    void BuildSetList();
    void PlaceModels();
    void PlaceSet(engine::Transform& node);
    void RebuildFromBricks(engine::GameObject& model, bool finished, engine::Transform& node, int setId,
                           bool preMerged);
    void BakeStages(engine::GameObject& model, engine::Transform& node, int setId, bool finished);
    void ArrivalCheck(engine::Transform& node, int setId);
    void CreateSetButton(engine::GameObject& model, int setId, bool finished);
    void OnSetButton(engine::GameObject* button, int setId, bool finished);
    void EnterHomeToBuild(int setId);
    void MakeClickable(engine::GameObject& object, int setId);
    void RegisterModel(engine::GameObject& model, int setId);
    void CountLoadedModel();
    void ChangeBgMat(const std::string& name);
    ThemeShowModel* ShowModel() const;
    ThemeCameraOpt* CameraOpt() const;

    int themeId_ = 0;
    std::shared_ptr<SceneSwitchArgs> args_;
    std::vector<int> setList_;
    engine::Ref<engine::GameObject> currentModelObject_;
    int loadedModelCount_ = 0;
    std::map<int, engine::Ref<engine::GameObject>> setModels_;
    engine::Ref<engine::Material> bgMaterial_;
    DetailView detail_;
};

} // namespace Game::UI
