#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace BE {

// A way-point marker of the walking character (with a trigger volume): the markers it may walk
// to from here, and animation data for the scene.
class HeroPathPoint : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<HeroPathPoint>> pointList;
    int buildIndex = 1;
    std::vector<std::string> AnimName;
    std::vector<int> AnimRate;
    std::vector<float> AnimTime;
    std::vector<float> AnimSpeed;
};

} // namespace BE
