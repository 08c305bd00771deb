/*
 * Works out an object's effective alpha and input flags by walking up its parents on each query,
 * with nothing cached. The three queries share one walk and differ in what they gather and when
 * they stop. A null object counts as opaque and allowed.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
namespace {

// Calls visit on each enabled group from the object upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
    for (Transform* at = object ? object->transform() : nullptr; at; at = at->parent()) {
        if (!at->gameObject()->GetComponent<CanvasGroup>()) continue; // no list made for most objects
        for (auto* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, its ignoreParentGroups included.
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Tested after the visit, so the group itself still counts.
            if (group->ignoreParentGroups) return;
        }
    }
}

} // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Alpha 0.5 on the object and 0.5 on a parent give 0.25.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Overwriting is enough, as the walk ends at the first false.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

} // namespace engine::ui
