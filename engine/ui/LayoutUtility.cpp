#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

bool Enabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}

template <class Read>
float Property(const RectTransform& rect, Read read) {
    float best = 0.0f;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& component : rect.gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !Enabled(*component)) continue;
        const int priority = element->layoutPriority();
        const float value = read(*element);
        if (priority < bestPriority || value < 0.0f) continue;
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else {
            best = std::max(best, value);
        }
    }
    return best;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return std::max(GetMinSize(rect, axis),
                    Property(rect, [axis](const ILayoutElement& e) { return e.preferredSize(axis); }));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Property(rect, [axis](const ILayoutElement& e) { return e.flexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.gameObject()->components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer && Enabled(*component) && ignorer->ignoreLayout()) return true;
    }
    return false;
}

} // namespace engine::ui
