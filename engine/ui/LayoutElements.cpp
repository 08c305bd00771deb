/*
 * Answers which components of an object take part in layout from a static cache shared by all
 * callers. Of drops the whole cache when the hierarchy version moves, and Find fills a missing
 * entry by casting each component once.
 */
#include "engine/ui/LayoutElements.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

template <class T>
bool LayoutElements::Item<T>::enabled() const {
    // A component that is no Behaviour has no enabled flag to ask, so it counts as enabled.
    return !behaviour || behaviour->enabled();
}

// The body of enabled() is defined here and not in the header, so other sources can link only
// against these instantiations.
template struct LayoutElements::Item<ILayoutElement>;
template struct LayoutElements::Item<ILayoutController>;
template struct LayoutElements::Item<ILayoutIgnorer>;

const LayoutElements::Entry& LayoutElements::Of(const GameObject& object) {
    if (version_ != Transform::hierarchyVersion()) {
        entries_.clear();
        version_ = Transform::hierarchyVersion();
    }
    auto found = entries_.find(&object);
    // Adding to the map leaves existing entries at their address, so references handed out earlier
    // last until the next clear.
    if (found == entries_.end()) found = entries_.emplace(&object, Find(object)).first;
    return found->second;
}

LayoutElements::Entry LayoutElements::Find(const GameObject& object) {
    Entry entry;
    for (const auto& component : object.components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component.get());
        if (!element && !controller && !ignorer) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (element) entry.elements.push_back({element, behaviour});
        if (controller) entry.controllers.push_back({controller, behaviour});
        if (ignorer) entry.ignorers.push_back({ignorer, behaviour});
    }
    // Stable, so component order survives within both halves: group, self-sizer becomes
    // self-sizer, group.
    std::stable_partition(entry.controllers.begin(), entry.controllers.end(),
                          [](const Item<ILayoutController>& item) { return item.target->controlsSelf(); });
    return entry;
}

} // namespace engine::ui
