/*
 * Builds the tweens for UI objects: anchored position, alpha, colour, fill amount and text. A
 * getter and a setter around the raw object pointer go to To or Start, which register the tween,
 * and Bound ties it to the object so that it stops once the object is destroyed.
 */
#include "engine/tween/UITweens.h"

#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine::tween {
namespace {

// Takes the target as a plain Object, so one helper serves the different UI types.
template <class T>
std::shared_ptr<T> Bound(std::shared_ptr<T> tween, const Object* target) {
    tween->SetTarget(target);
    return tween;
}

} // namespace

std::shared_ptr<ValueTween<Vector2>> AnchorPos(RectTransform* rect, const Vector2& end, float duration, bool snapping) {
    auto tween = To<Vector2>([rect] { return rect->anchoredPosition(); },
                             [rect](const Vector2& p) { rect->SetAnchoredPosition(p); }, end, duration);
    tween->SetSnapping(snapping);
    return Bound(tween, rect);
}

// Writes the alpha alone, so red, green and blue can be changed elsewhere during the fade.
std::shared_ptr<ValueTween<float>> Fade(ui::Graphic* graphic, float end, float duration) {
    return Bound(To<float>([graphic] { return graphic->color.a; }, [graphic](const float& a) { graphic->color.a = a; },
                           end, duration),
                 graphic);
}

std::shared_ptr<ValueTween<float>> Fade(ui::CanvasGroup* group, float end, float duration) {
    return Bound(
        To<float>([group] { return group->alpha; }, [group](const float& a) { group->alpha = a; }, end, duration),
        group);
}

// Writes the four channels, alpha included. If a Fade runs on the same graphic, the one applied
// later in the frame decides the alpha.
std::shared_ptr<ValueTween<Color>> ColorTo(ui::Graphic* graphic, const Color& end, float duration) {
    return Bound(To<Color>([graphic] { return graphic->color; }, [graphic](const Color& c) { graphic->color = c; }, end,
                           duration),
                 graphic);
}

// Goes through the setter, not a plain field as the fades do.
std::shared_ptr<ValueTween<float>> FillAmount(ui::Image* image, float end, float duration) {
    return Bound(To<float>([image] { return image->fillAmount(); },
                           [image](const float& f) { image->SetFillAmount(f); }, end, duration),
                 image);
}

// `end` is moved into the tween, which builds each shown text from it.
std::shared_ptr<TextTween> TextTo(ui::Text* text, std::string end, float duration, bool richText) {
    return Bound(Start<TextTween>([text] { return text->text(); }, [text](const std::string& s) { text->SetText(s); },
                                  std::move(end), duration, richText),
                 text);
}

} // namespace engine::tween
