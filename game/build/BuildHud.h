#pragma once

namespace engine {
class Transform;
}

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
    // The tree in the active scene, attached.
    static BuildingUI* AddTo(BE::BuildStageRoot& stage);
    // The part a scene file holds: the HUD, the adapter and the frame counter under `parent`
    // (none: roots of the active scene), and the views inside the stage's tree.
    static BuildingUI* AddTree(BE::BuildStageRoot& stage, engine::Transform* parent);
    // What a scene file cannot hold: the buttons' click listeners and the boot's UI camera.
    static void Attach(BuildingUI& hud);
};

} // namespace Game
