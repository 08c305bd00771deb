#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace Game {

// Merges the bricks of a placed model into one mesh under its own object: each source's
// colour becomes the vertex colour of its part, so one white material draws them all. One
// baker serves several models when each result is detached before the next bake.
class ThemeModelBaker : public engine::MonoBehaviour {
public:
    // Queues the objects that draw a mesh (others are left as they are); false when none does.
    // With `disableSources` the queued renderers stop drawing.
    bool AddDeleteGameObjects(const std::vector<engine::GameObject*>& objects, bool disableSources);
    // Combines the queue into the result object "CombinedMesh" (made on first use); returns it.
    // With `sourceColours` each part keeps its source's colour, else the mesh is white.
    engine::GameObject* Apply(bool sourceColours = true);
    // Forgets the result (it stays in the scene) and empties the queue.
    void ClearBake();

    engine::GameObject* resultObject() const { return result_.get(); }
    std::size_t queued() const { return sources_.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> sources_;
    engine::Ref<engine::GameObject> result_;
    std::vector<std::unique_ptr<engine::Mesh>> meshes_;
    std::unique_ptr<engine::Material> material_;
};

} // namespace Game
