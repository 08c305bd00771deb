#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Trigger zone over the model: loose bricks entering it go into placing mode, leaving it out.
class TilesBoxRoot : public engine::MonoBehaviour {
public:
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

} // namespace Game
