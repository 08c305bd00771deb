#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :ui::Graphic, true>:Alpha of several graphics, scaled by their initial alphas.
class AlphaMultipleTween : public ListAlphaTween<engine {};

} // namespace Game::Tool
