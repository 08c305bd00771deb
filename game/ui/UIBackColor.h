#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine::ui {
class Image;
}

namespace Game {

// A backdrop whose colour eases to the one asked for.
class UIBackColor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> backImg;
    std::vector<engine::Color> backColors;

    // Tweens backImg's colour to `color` over 0.3 s.
    void SetColor(const engine::Color& color);
    const engine::Color& currentColor() const { return current_; }

private:
    engine::Color current_ = engine::Color::white();
};

} // namespace Game
