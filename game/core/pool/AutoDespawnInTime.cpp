/*
 * Counts game time from the moment of spawning and then asks the pool to take the copy back.
 */
#include "game/core/pool/AutoDespawnInTime.h"

#include "engine/core/Time.h"
#include "game/core/pool/SpawnPool.h"

namespace Game::Pool {

void AutoDespawnInTime::OnPoolSpawn(SpawnPool* pool) {
    pool_ = pool;
    routine_ = StartCoroutine(CountDown());
}

void AutoDespawnInTime::OnPoolDespawn() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

engine::Routine AutoDespawnInTime::CountDown() {
    float timer = 0.0f;
    while (timer < time) {
        timer += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // Cleared before Despawn, so an OnPoolDespawn run from inside it does not try to stop this
    // very coroutine.
    routine_ = {};
    if (pool_) pool_->Despawn(transform());
}

} // namespace Game::Pool
