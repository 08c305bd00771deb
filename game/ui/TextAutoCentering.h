#pragma once

#include <optional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Text;
}

namespace Game::UI {

// Keeps a text of varying width centred: when the text changes and still fits its own
// rect, `rect` moves to x = -(offset + text width) / 2.
class TextAutoCentering : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> targetTxt;
    engine::Ref<engine::RectTransform> rect;
    float offset = 0.0f;

protected:
    void Update() override;

private:
    std::optional<std::string> lastText_;
};

} // namespace Game::UI
