#pragma once

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace BE {
class BuildStageRoot;
}

namespace Game {

// Builds the 3D stage of the build scene "ScenePexo": camera and light, the input component
// with the model and ground roots and the placing zone, the tray the bricks fall into, the
// build stage root wired to all of them and the camera that takes the finished part's picture.
class BuildScene {
public:
    static constexpr const char* kName = "ScenePexo";

    static void Build(engine::Scene& scene);
    // The same objects under `parent` (none: in the active scene); returns the stage root.
    static BE::BuildStageRoot* BuildStage(engine::Transform* parent = nullptr);
    // The stage's collision rules: the UI layer touches nothing; ghosts touch neither ghosts nor placed bricks.
    static void SetUpLayers();
};

} // namespace Game
