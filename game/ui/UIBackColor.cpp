/*
 * Starts the colour tween and records its target at once, so currentColor() gives the final colour
 * while backImg is still easing.
 */
#include "game/ui/UIBackColor.h"

#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"

namespace Game {

void UIBackColor::SetColor(const engine::Color& color) {
    if (backImg) engine::tween::ColorTo(backImg.get(), color, 0.3f);
    current_ = color;
}

} // namespace Game
