#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Game {

class Bricks_TableItem;

// The table look-ups and resource calls every brick maker shares; a missing row logs
// "designID {id} not found" or "matID {id} not found" and gives none.
class BrickFactory {
public:
    // The Bricks row of a design id, or none with its error.
    static const Bricks_TableItem* FindBrick(const std::string& designId);
    // A tracked instance of the row's asset under `parent`, or none.
    static engine::GameObject* Instantiate(const Bricks_TableItem& row, engine::Transform* parent);
    // A tracked instance under the placeholder's parent, with the placeholder's local pose.
    static engine::GameObject* InstantiateInPlaceOf(const Bricks_TableItem& row, const engine::Transform& placeholder);
    // The colour material of a Materials row id (held through the resource manager), or none with its error.
    static engine::Material* FindMaterial(int matId);
    // The first mesh renderer under the object, inactive ones included.
    static engine::MeshRenderer* FirstRenderer(const engine::GameObject& object);
    // Gives the first renderer the colour material; false (after the error) when the row is missing.
    static bool ApplyMaterial(const engine::GameObject& object, int matId);
    // Sets the layer of every mesh renderer's object under `object`.
    static void SetRendererLayer(const engine::GameObject& object, int layer);
};

} // namespace Game
