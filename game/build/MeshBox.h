#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace BE {
class Building;
}

namespace Game {

// Trigger relay on a brick's mesh collider: lets a loose brick notice a matching ghost.
class MeshBox : public engine::MonoBehaviour {
public:
    engine::Ref<BE::Building> building; // the brick in the parents, found when created

    void Awake() override;
    // A loose brick ("Building") touching an accepting ghost ("Block") of its ids starts its snap.
    void OnTriggerEnter(engine::Collider* other) override;
};

} // namespace Game
