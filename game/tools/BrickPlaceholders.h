#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/build/Bricks.h"
#include "game/build/Building.h"

namespace Game {

// Turns model bricks into "Buildings/Bricks" placeholders and back, for the authoring tools.
class BrickPlaceholders {
public:
    // Replaces every brick below `root` by a placeholder beside it, named by its design id, with its
    // local pose, material id and sticker; the bricks are destroyed at the end of the frame.
    static void ToPlaceholders(engine::GameObject& root);
    // The brick asset of the placeholder's design, made beside it with its local pose and linked to
    // it; none, logged, for a design missing from the Bricks table or a missing template.
    static BE::Building* BrickFor(Bricks& placeholder);
    // The material of a Materials row; none, logged "matID <id> not found", for a missing row.
    static engine::Material* TableMaterial(int matId);
    // Gives the brick's first mesh renderer the placeholder's table material, then its sticker;
    // false when the material id is not in the Materials table (logged) or the brick has no renderer.
    static bool DressWithTableMaterial(BE::Building& brick, const Bricks& placeholder);
};

} // namespace Game
