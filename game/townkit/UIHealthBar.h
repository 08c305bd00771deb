#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace BE {

// View parts of a kit health bar (a caption and the health and shield sliders); scenes drive them.
class UIHealthBar : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> Text;
    engine::Ref<engine::ui::Slider> Health;
    engine::Ref<engine::ui::Slider> Shield;
};

} // namespace BE
