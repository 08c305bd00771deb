/*
 * Narrows the object's transform to a RectTransform, or gives null when it is missing or plain.
 */
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

RectTransform* UIBehaviour::rectTransform() const {
    Transform* t = transform();
    return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr;
}

} // namespace engine::ui
