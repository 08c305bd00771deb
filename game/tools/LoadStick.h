#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Tool scene component: shows a model template of placeholders with its real bricks and
// materials and reports how many pieces it has.
class LoadStick : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> modelRoot;

    // Sets up the tool modules when there is no table module, then makes a brick beside every
    // placeholder of every part and logs the piece count (skipped placeholders included).
    void Load();
    // Does nothing.
    void Drawing() {}
};

} // namespace Game
