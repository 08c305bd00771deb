#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :SpriteRenderer, true>:Alpha of several sprite renderers, scaled by their initial alphas.
class AlphaMultipleTweenForSprites : public ListAlphaTween<engine {};

} // namespace Game::Tool
