#pragma once

#include "engine/math/Vector.h"

namespace Game {

// Registers the templates of the in-game skins named by the InGameDrawing, InGameEffect,
// InGameDesktop and InGameTray tables ("Avatar/<kind>/<kind><look>", and by the asset name
// "<kind><look>" that the packages use): the instruction book, the step-complete effect, the desk
// under the model and the tray under the loose bricks.
class BuildSkins {
public:
    static void RegisterTemplates();
    // The size of every desk skin's slab, whose origin is the middle of its bottom face.
    static engine::Vector3 DeskSize();
};

} // namespace Game
