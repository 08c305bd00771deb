#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :SpriteRenderer, false>:Alpha of several sprite renderers.
class AlphaTweenForSprites : public ListAlphaTween<engine {};

} // namespace Game::Tool
