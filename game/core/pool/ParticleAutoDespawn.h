#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/pool/IPoolCallbacks.h"

namespace Game::Pool {

// Despawns its pooled copy once its particles have died (or after maxStayTime).
class ParticleAutoDespawn : public engine::MonoBehaviour, public IPoolSpawnCallback, public IPoolDespawnCallback {
public:
    engine::Ref<engine::ParticleSystem> targetParticle;
    float maxStayTime = 5.0f;

    void OnPoolSpawn(SpawnPool* pool) override;
    void OnPoolDespawn() override;

protected:
    void Awake() override;

private:
    engine::Routine WaitForDeath();

    engine::Ref<SpawnPool> pool_;
    engine::Coroutine routine_;
};

} // namespace Game::Pool
