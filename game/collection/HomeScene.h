#pragma once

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

    static void Build(engine::Scene& scene);
    // The layer the check screen's camera draws ("Npc", registered on first use).
    static int CheckLayer();
};

} // namespace Game
