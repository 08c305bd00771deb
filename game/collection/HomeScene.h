#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Game {

// Builds the home scene "HomeScene": the root with its cameras (the main camera stacks the UI
// camera and overlays), the model's parents, the two bakers, the start and finish nodes, the
// finish effect, the set box's parent, the bags' parent "ModelBoxRoot" with its animator, the
// ground the bags rest on and the finish show's bubble parents.
class HomeScene {
public:
    static constexpr const char* kName = "HomeScene";
    static constexpr int kBubbleParents = 3;
    static constexpr int kBubbleSlots = 10;

    // The tree, then the finishing steps.
    static void Build(engine::Scene& scene);
    // The part a scene file holds: the root "HomeSceneRoot" under `parent` (none: a root of the
    // active scene).
    static engine::GameObject* BuildTree(engine::Transform* parent);
    // What a scene file cannot hold, run on the tree in the active scene: the ambient light, the
    // finish effect's particles, the bags' animator and the boot's UI camera on the
    // finish show's canvas.
    static void Finish();
    // The layer the check screen's camera draws ("Npc", registered on first use).
    static int CheckLayer();
};

} // namespace Game
