#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElements.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

template <class Read>
float Property(const RectTransform& rect, Read read) {
    float best = 0.0f;
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& element : LayoutElements::Of(*rect.gameObject()).elements) {
        if (!element.enabled()) continue;
        const int priority = element.target->layoutPriority();
        const float value = read(*element.target);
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
    const auto& ignorers = LayoutElements::Of(*rect.gameObject()).ignorers;
    return std::any_of(ignorers.begin(), ignorers.end(),
                       [](const auto& ignorer) { return ignorer.enabled() && ignorer.target->ignoreLayout(); });
}

} // namespace engine::ui
