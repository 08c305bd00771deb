#pragma once

#include "game/core/boot/GameScenes.h"

namespace Game::Testing {

// Registers the window frame's templates as the boot does; a member placed before the window manager.
struct WindowFrameTemplates {
    WindowFrameTemplates() { GameScenes::RegisterWindowFrameTemplates(); }
};

} // namespace Game::Testing
