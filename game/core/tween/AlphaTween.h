#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :ui::Graphic>:Alpha of a user-interface graphic.
class AlphaTween : public SingleAlphaTween<engine {};

} // namespace Game::Tool
