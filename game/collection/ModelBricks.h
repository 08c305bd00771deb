#pragma once

#include "engine/core/GameObject.h"

#include <vector>

namespace Game {

// Turns a model template's instance into real bricks, as the home scene and the check screens show it.
class ModelBricks {
public:
    // KeepShared: the colour replaces the first material and the sticker is appended to the list;
    // Exact: the list becomes the colour followed by the sticker.
    enum class MaterialList {
        KeepShared,
        Exact
    };

    // The root's ModelInfo eulerAngles, scale and position as the instance's local pose.
    static void ApplyModelInfo(engine::GameObject& instance);
    // Puts a brick of each placeholder's design in its place (the placeholder stays), coloured by its
    // material; a missing Bricks or Materials row logs its error and skips that brick. Returns the bricks.
    static std::vector<engine::GameObject*> ReplacePlaceholders(engine::GameObject& instance, MaterialList list);
};

} // namespace Game
