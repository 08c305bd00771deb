#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::Battles {

// Root marker of development battle rooms.
class RoomRoot : public engine::MonoBehaviour {
protected:
    void Start() override {}
};

} // namespace Game::Battles
