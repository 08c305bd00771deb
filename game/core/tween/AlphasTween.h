#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of several user-interface graphics.
class AlphasTween : public ListAlphaTween<engine::ui::Graphic, false> {};

} // namespace Game::Tool
