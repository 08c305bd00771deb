#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// Placeholder button target of development scenes.
class ChangeScene : public engine::MonoBehaviour {
public:
    int Level = 2;

    void OnClick() {}
};

} // namespace Game
