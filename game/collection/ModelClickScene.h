#pragma once

namespace Game {

// Where a clickable model stands, which decides what a tap on it opens.
enum class ModelClickScene {
    MainScene = 0,
    ThemeScene = 1
};

} // namespace Game
