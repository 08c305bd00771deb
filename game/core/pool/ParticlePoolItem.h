#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pool/IPoolCallbacks.h"

#include <vector>

namespace Game::Pool {

// Keeps a pooled effect's object active: spawning plays its particle systems, despawning
// stops them and clears their particles.
class ParticlePoolItem : public engine::MonoBehaviour, public IPoolActivator {
public:
    void SpawnFunction(engine::GameObject* object) override;
    void DespawnFunction(engine::GameObject* object) override;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> systems_;
};

} // namespace Game::Pool
