#pragma once

#include "game/core/tween/AlphaAccess.h"

namespace Game::Tool {

// Alpha of a user-interface graphic (the one on its object when unset).
class AlphaTween : public SingleAlphaTween<engine::ui::Graphic> {};

} // namespace Game::Tool
