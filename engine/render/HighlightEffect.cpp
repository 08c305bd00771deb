/*
 * Tracks the enabled effects in a shared registry and picks out the highlighted ones on request.
 */
#include "engine/render/HighlightEffect.h"

#include <algorithm>

#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
RenderRegistry<HighlightEffect>& Effects() {
    static RenderRegistry<HighlightEffect> effects;
    return effects;
}
} // namespace

void HighlightEffect::OnEnable() { Effects().Add(this); }
void HighlightEffect::OnDisable() { Effects().Remove(this); }

std::vector<HighlightEffect*> HighlightEffect::allHighlighted() {
    std::vector<HighlightEffect*> live = Effects().Live();
    // Only the local list is filtered, so an effect stays registered and reappears once its flag
    // is set.
    live.erase(
        std::remove_if(live.begin(), live.end(), [](const HighlightEffect* effect) { return !effect->highlighted; }),
        live.end());
    return live;
}

} // namespace engine
