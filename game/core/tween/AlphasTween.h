#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :ui::Graphic, false>:Alpha of several user-interface graphics.
class AlphasTween : public ListAlphaTween<engine {};

} // namespace Game::Tool
