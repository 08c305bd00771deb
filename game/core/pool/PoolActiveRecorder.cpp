/*
 * Puts listed objects back to their Awake state, so toggles made during use do not reach the next
 * spawn.
 */
#include "game/core/pool/PoolActiveRecorder.h"

namespace Game::Pool {

void PoolActiveRecorder::Awake() {
    for (const auto& object : recordObjs) {
        if (object) records_.emplace_back(object, object->activeSelf());
    }
}

void PoolActiveRecorder::OnPoolDespawn() {
    for (const auto& [object, active] : records_) {
        if (object) object->SetActive(active);
    }
}

} // namespace Game::Pool
