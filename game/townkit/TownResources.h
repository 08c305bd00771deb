#pragma once

#include "engine/ui/Text.h"
#include "game/townkit/BuildingDef.h"
#include "game/townkit/ProgressValueDisplay.h"

namespace BE {

// The kit player's resource displays (experience, gold, elixir, gems, shield time) that kit
// screens read amounts from; their owner ticks and fills them.
class TownResources {
public:
    static inline ProgressValueDisplay Exp;
    static inline ProgressValueDisplay Gold;
    static inline ProgressValueDisplay Elixir;
    static inline ProgressValueDisplay Gem;
    static inline ProgressValueDisplay Shield;

    // The display of a resource: gold, elixir or gems (gold for any other).
    static ProgressValueDisplay& Stock(PayType type);
    // Writes the price "#,##0" on the text (if any), white when the stock's target covers it and
    // red when not; answers whether it does.
    static bool ShowAffordable(engine::ui::Text* text, const ProgressValueDisplay& stock, int price);
};

} // namespace BE
