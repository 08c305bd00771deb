#pragma once

#include "game/tasks/GuideActionType.h"

#include <string>

namespace Game {

// One recorded action of a table guide: its kind, the path of its object and a flag.
struct GuideActionStep {
    GuideActionType action = GuideActionType::None;
    std::string path;
    bool flag = false;
};

} // namespace Game
