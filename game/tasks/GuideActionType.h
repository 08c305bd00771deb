#pragma once

namespace Game {

// The kind of the current tutorial guide.
enum class GuideActionType : int {
    None = 0,
    Drag = 1,
    Click = 2,
    Scroll = 3,
};

} // namespace Game
