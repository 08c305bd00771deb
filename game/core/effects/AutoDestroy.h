#pragma once

#include "engine/core/MonoBehaviour.h"

#include <functional>

namespace Game::Battles {

// Destroys its object `DespawnTime` seconds (game time) after it was enabled.
class AutoDestroy : public engine::MonoBehaviour {
public:
    float DespawnTime = 2.0f;
    std::function<void()> onDestroy;

    void SetDespawnTime(float seconds);
    void Update() override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    float remaining_ = 0.0f;
    bool running_ = false;
};

} // namespace Game::Battles
