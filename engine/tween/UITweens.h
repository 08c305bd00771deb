#pragma once

#include "engine/math/Color.h"
#include "engine/tween/TextTween.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <string>

namespace engine {
class RectTransform;
}
namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class Text;
} // namespace engine::ui

namespace engine::tween {

// Tweens of UI objects; each has the tweened component as its target.
std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform* rect, const Vector2& end, float duration,
                                               bool snapping = false);
// Alpha of a graphic's colour; red, green and blue stay.
std::shared_ptr<ValueTween<float>> Fade(ui::Graphic* graphic, float end, float duration);
std::shared_ptr<ValueTween<float>> Fade(ui::CanvasGroup* group, float end, float duration);
std::shared_ptr<ValueTween<Color>> ColorTo(ui::Graphic* graphic, const Color& end, float duration);
std::shared_ptr<ValueTween<float>> FillAmount(ui::Image* image, float end, float duration);
std::shared_ptr<TextTween> TextTo(ui::Text* text, std::string end, float duration, bool richText = true);

} // namespace engine::tween
