#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace Game {

// The parts of a comparison sign (more, less, equal) and its value, set on templates.
class SighUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> more;
    engine::Ref<engine::GameObject> less;
    engine::Ref<engine::GameObject> equal;
    engine::Ref<engine::ui::Text> valueTxt;
    float value = 0.0f;
};

} // namespace Game
