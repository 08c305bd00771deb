#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Stand-in for the content-update component of the boot scene until its subsystem
// is built: with updating off it starts the game at once and enters the home scene.
class HotUpdateMgr : public engine::MonoBehaviour {
protected:
    void Start() override;
};

} // namespace Game
