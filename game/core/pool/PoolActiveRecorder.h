#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/core/pool/IPoolCallbacks.h"

#include <vector>

namespace Game::Pool {

// Records whether its objects are active when the copy is made and restores it at despawn.
class PoolActiveRecorder : public engine::MonoBehaviour, public IPoolDespawnCallback {
public:
    std::vector<engine::Ref<engine::GameObject>> recordObjs;

    void OnPoolDespawn() override;

protected:
    void Awake() override;

private:
    std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> records_;
};

} // namespace Game::Pool
