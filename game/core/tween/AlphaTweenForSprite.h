#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// :SpriteRenderer>:Alpha of a sprite renderer.
class AlphaTweenForSprite : public SingleAlphaTween<engine {};

} // namespace Game::Tool
