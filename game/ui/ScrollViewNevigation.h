#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class ScrollRect;
}

namespace Game {

// Scrolls a scroll view so that an item is centred in its viewport, then pulses the item.
class ScrollViewNevigation : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;

    // Takes what the template left unset: the scroll view on this object, "Viewport" and
    // "Viewport/Content".
    void Init();
    // Tweens the view over 0.8 s to centre `item`, then scales its first child to 1.1 and back
    // twice.
    void Nevigate(engine::RectTransform* item);
    // The normalised position that centres `item` (an axis whose content fits keeps its value).
    engine::Vector2 CentredPosition(const engine::RectTransform& item) const;
};

} // namespace Game
