#pragma once

#include "engine/ui/ScrollRect.h"

namespace Game {

// The game's scroll view: the engine's, under the name templates use.
class ScrollView : public engine::ui::ScrollRect {};

} // namespace Game
