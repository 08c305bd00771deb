#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Stand-in for the loading screen window until the window framework is built:
// keeps its minimum display time.
class LoadingUI : public engine::MonoBehaviour {
public:
    void Update() override;

    float time = 2.0f; // minimum display time, seconds
    bool isEnd = false;

private:
    float elapsed_ = 0.0f;
};

} // namespace Game
