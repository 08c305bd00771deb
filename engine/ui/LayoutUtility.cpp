/*
 * Combines the answers of an object's layout components into the sizes that layout uses. GetSizes
 * offers every enabled element's answers to one Best per size, and the single-size getters are
 * thin wrappers around it. The component lists come from the LayoutElements cache.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutElements.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

// The largest answer among the answering elements of the highest priority.
struct Best {
    float value = 0.0f;
    int priority = std::numeric_limits<int>::min();

    void Offer(int elementPriority, float answer) {
        // A negative answer returns before the priority is raised, so it cannot hide lower ones.
        // Offers of 50 at priority 0, -1 at priority 1 and 30 at priority 1 end as 30, while
        // without the last one 50 stands.
        if (elementPriority < priority || answer < 0.0f) return;
        value = elementPriority > priority ? answer : std::max(value, answer);
        priority = elementPriority;
    }
};

} // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    return GetSizes(LayoutElements::Of(*rect.gameObject()), axis);
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const LayoutElements::Entry& entry, int axis) {
    // Each size keeps its own priority, so one element can decide min while another decides
    // preferred.
    Best min, preferred, flexible;
    for (const auto& element : entry.elements) {
        if (!element.enabled()) continue;
        const int priority = element.target->layoutPriority();
        min.Offer(priority, element.target->minSize(axis));
        preferred.Offer(priority, element.target->preferredSize(axis));
        flexible.Offer(priority, element.target->flexibleSize(axis));
    }
    // With min 80 and preferred 50 the preferred size returned is 80.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

// This and the next two getters compute all three sizes per call; code needing several should call
// GetSizes once.
float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto& ignorers = LayoutElements::Of(*rect.gameObject()).ignorers;
    return std::any_of(ignorers.begin(), ignorers.end(),
                       [](const auto& ignorer) { return ignorer.enabled() && ignorer.target->ignoreLayout(); });
}

} // namespace engine::ui
