#pragma once

#include "engine/core/MonoBehaviour.h"

#include <functional>

namespace Game {

// Stand-in for the scene-transition overlay until the window framework is built:
// without its animations, the screen counts as covered or uncovered at once.
class SwitchUI : public engine::MonoBehaviour {
public:
    void ShowFrame(std::function<void()> onCovered);
    void HideFrame(std::function<void()> onHidden);
};

} // namespace Game
