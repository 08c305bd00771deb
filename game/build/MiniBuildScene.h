#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Game {

class BuildRoot;

// Builds the block-drag mini-build in the active scene: a camera over a ground plate, the build
// root turned by swipes holding two stages of outlined blocks, and the icon bar at the bottom
// with one icon per block that is pulled upwards to make the block's cube group.
class MiniBuildScene {
public:
    // One block: its id, stage, cells per side, the ground cell of its corner and the blocks it needs.
    struct BlockLayout {
        int id;
        int stage;
        int size;
        engine::Vector3 corner;
        std::vector<int> needs;
    };

    // The blocks of the scene, in the order their icons stand in the bar.
    static const std::vector<BlockLayout>& Layout();
    // Builds the scene; returns its build root.
    static BuildRoot* Create();
};

} // namespace Game
