/*
 * Polls the particle system after a spawn and returns the copy to its pool when the particles are
 * gone or the stay limit has passed.
 */
#include "game/core/pool/ParticleAutoDespawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/pool/SpawnPool.h"

namespace Game::Pool {

void ParticleAutoDespawn::Awake() {
    if (!targetParticle) targetParticle = GetComponent<engine::ParticleSystem>();
}

void ParticleAutoDespawn::OnPoolSpawn(SpawnPool* pool) {
    pool_ = pool;
    if (targetParticle) routine_ = StartCoroutine(WaitForDeath());
}

void ParticleAutoDespawn::OnPoolDespawn() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

engine::Routine ParticleAutoDespawn::WaitForDeath() {
    // A start delay of 1 puts the first check at 1.25 seconds; this wait does not count toward
    // maxStayTime.
    co_await engine::WaitForSeconds(targetParticle->startDelay + 0.25f);
    float stay = 0.0f;
    while (targetParticle && targetParticle->IsAlive(true) && targetParticle->gameObject()->activeInHierarchy() &&
           stay <= maxStayTime) {
        stay += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    routine_ = {};
    // If the loop ended because the object went inactive, there is nothing to hand back, so both
    // steps are skipped.
    if (targetParticle && targetParticle->gameObject()->activeInHierarchy()) {
        if (pool_) pool_->Despawn(transform());
        targetParticle->Clear(true);
    }
}

} // namespace Game::Pool
