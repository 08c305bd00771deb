#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}

namespace Game {

// Sizes an underline to the advance width of a text, when it starts and, with
// checkInUpdate, whenever the text changes.
class UIUnderLine : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> target;
    engine::Ref<engine::RectTransform> line;
    bool checkInUpdate = false;

    // Sets the underline's width to the sum of the advances of the target's characters.
    void Measure();
    // The summed advance of the characters of `text` the font has, at `size`.
    static float AdvanceWidth(const engine::ui::Text& text, float size);

protected:
    void Start() override;
    void Update() override;

private:
    std::string lastText_;
};

} // namespace Game
