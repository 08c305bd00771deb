#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of a sprite renderer (the one on its object when unset).
class AlphaTweenForSprite : public SingleAlphaTween<engine::SpriteRenderer> {};

} // namespace Game::Tool
