#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of several graphics, scaled by their initial alphas.
class AlphaMultipleTween : public ListAlphaTween<engine::ui::Graphic, true> {};

} // namespace Game::Tool
