#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

template <class Read>
float Largest(const RectTransform& rect, Read read) {
    float best = 0.0f;
    for (const auto& component : rect.gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (element && (!behaviour || behaviour->enabled())) best = std::max(best, read(*element));
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return std::max(e.minSize(axis), e.preferredSize(axis)); });
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Largest(rect, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

} // namespace engine::ui
