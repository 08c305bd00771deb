#pragma once

#include <cstdint>

namespace Game::UI {

class MainUI;

// The home scene's model as the main screen and the windows over it drive it; the home scene's root
// implements it.
class HomeSceneModel {
public:
    virtual ~HomeSceneModel() = default;

    // Entry from the main screen: camera stack, then the current set with the part just finished.
    virtual void Init(MainUI* mainUI) = 0;
    // Makes the set current and shows it from scratch.
    virtual void ChangeSet(std::int32_t setId) = 0;
    // Test pass of one part without building.
    virtual void PassStage() = 0;
    // Shows the outline and the model again after the rewards.
    virtual void FinishUIEnd() = 0;
    // true: shows the model soon; false: hides it now.
    virtual void SetModelRootParentActive(bool visible) = 0;
};

} // namespace Game::UI
