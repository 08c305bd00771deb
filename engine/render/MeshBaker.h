#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

// Combines the mesh renderers of many objects into one object: one sub-mesh per material, in the
// order the materials first appear, with the vertices in the space of the object's parent.
class MeshBaker : public Behaviour {
public:
    MeshBaker() = default;
    MeshBaker(const MeshBaker& other) = default;

    // The object the last bake made (none after ClearResult).
    Ref<GameObject> resultSceneObject;
    Ref<MeshRenderer> targetRenderer;

    // Makes "{name}-mesh" under `parent` from the objects' mesh renderers and disables those; none
    // (nothing changed) when no object has a mesh to draw.
    GameObject* Bake(const std::vector<GameObject*>& objects, Transform* parent);
    // Forgets the result so that the next bake makes a new object; the result stays in the scene.
    void ClearResult();
    // Bakes the queued objects (gone ones skipped) under `parent`, forgets the result and empties the
    // queue; the result, or none with the queue left as it was when nothing could be baked.
    GameObject* BakeQueue(std::vector<Ref<GameObject>>& queue, Transform* parent);
};

} // namespace engine
