#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of several sprite renderers, scaled by their initial alphas.
class AlphaMultipleTweenForSprites : public ListAlphaTween<engine::SpriteRenderer, true> {};

} // namespace Game::Tool
