#pragma once

namespace BE {
class BuildStageRoot;
}

namespace Game {

class BuildingUI;

// Adds the build HUD and the view components to the build scene around its stage root: the HUD
// canvas with its buttons and skin parents, the two picture cameras, the desk and tray parents,
// the turntable between the input component and the model, and the screen-shape adapter.
class BuildHud {
public:
    static BuildingUI* AddTo(BE::BuildStageRoot& stage);
};

} // namespace Game
