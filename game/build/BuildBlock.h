#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"

#include <vector>

namespace Game {

class CreateAndDragObject;

// One outlined block of the mini-build that a dragged cube group of the same id fills, once
// every prerequisite block is filled.
class BuildBlock : public engine::MonoBehaviour {
public:
    int blockID = 0;
    int stage = 1;
    engine::Ref<CreateAndDragObject> icon;
    std::vector<engine::Ref<BuildBlock>> blocks; // prerequisites
    engine::Ref<engine::BoxCollider> box;
    engine::Ref<engine::Material> transparentMat;
    bool isFilled = false;
    bool isCanFilled = false;
    engine::Ref<engine::Behaviour> outline;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> finishEff;

    // Takes its box collider and shows itself and its icon.
    void Init();
    // Whether a group of that id may fill it now: not filled, the same id, prerequisites filled.
    bool CheckCanFill(int id) const;
    // Marks it filled: hides its meshes behind finish effects, its icon and outline, plays its sound.
    void Filled();

    const std::vector<engine::Ref<engine::MeshFilter>>& meshFilters() const { return meshFilters_; }

protected:
    void Start() override;

private:
    void FitBoxToRenderers();

    std::vector<engine::Ref<engine::MeshFilter>> meshFilters_;
};

} // namespace Game
