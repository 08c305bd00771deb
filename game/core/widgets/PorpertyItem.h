#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// A property bar: its name, and for scores inside a grade band the grade letter and
// the score on the band's bar.
class PorpertyItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> porpertyText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Slider> scoreSlider;

    void Init(const std::string& name, int score);
};

} // namespace Game::UI
