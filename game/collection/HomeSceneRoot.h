#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <cstdint>

namespace Game::UI {

class MainUI;

// The home scene's root: holds the scene camera and the parent of the shown model, and
// answers the main screen's calls. Showing and building the model is left to the collection
// screens that fill these hooks.
class HomeSceneRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::GameObject> modelRootParent;

    // Keeps the main screen and shows the player's current set on it.
    void Init(MainUI* mainUI);
    // Makes the set current and shows it on the main screen.
    void ChangeSet(std::int32_t setId);
    // Shows or hides the model's parent.
    void SetModelRootParentActive(bool visible);
    // End of the finish show: the model's parent is shown again.
    void FinishUIEnd();
    // Test pass of one part without building; logged only until the model is shown here.
    void PassStage();

    MainUI* mainUI() const { return mainUI_.get(); }

private:
    engine::Ref<MainUI> mainUI_;
};

} // namespace Game::UI
