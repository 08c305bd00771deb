#pragma once

#include <any>

namespace Game {

// Five untyped object references.
struct ObjectQuintRecord {
    std::any first;
    std::any second;
    std::any third;
    std::any fourth;
    std::any fifth;
};

} // namespace Game
