#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/core/pool/IPoolCallbacks.h"

namespace Game::Pool {

// Despawns its pooled copy `time` seconds (game time) after it was handed out.
class AutoDespawnInTime : public engine::MonoBehaviour, public IPoolSpawnCallback, public IPoolDespawnCallback {
public:
    float time = 0.0f;

    void OnPoolSpawn(SpawnPool* pool) override;
    void OnPoolDespawn() override;

private:
    engine::Routine CountDown();

    engine::Ref<SpawnPool> pool_;
    engine::Coroutine routine_;
};

} // namespace Game::Pool
