#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of several sprite renderers.
class AlphaTweenForSprites : public ListAlphaTween<engine::SpriteRenderer, false> {};

} // namespace Game::Tool
