#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {
namespace {

template <class Entry>
bool Enabled(const Entry& entry) {
    return !entry.behaviour || entry.behaviour->enabled();
}

} // namespace

void LayoutRebuilder::Gather(Transform& node, std::vector<Node>& out) {
    if (!node.gameObject()->activeInHierarchy()) return;
    Node gathered;
    for (const auto& component : node.gameObject()->components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        auto* controller = dynamic_cast<ILayoutController*>(component.get());
        if (!element && !controller) continue;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (element) gathered.elements.push_back({element, behaviour});
        if (controller) gathered.controllers.push_back({controller, behaviour});
    }
    std::stable_partition(gathered.controllers.begin(), gathered.controllers.end(),
                          [](const Entry<ILayoutController>& entry) { return entry.target->controlsSelf(); });
    out.push_back(std::move(gathered));
    for (Transform* child : node.children()) Gather(*child, out);
}

void LayoutRebuilder::Rebuild(Transform& root) {
    std::vector<Node> nodes;
    Gather(root, nodes);
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse pre-order visits every child before its parent.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            for (const auto& element : node->elements)
                if (Enabled(element)) element.target->CalculateLayoutInput(axis);
        for (const auto& node : nodes)
            for (const auto& controller : node.controllers)
                if (Enabled(controller)) controller.target->SetLayout(axis);
    }
}

} // namespace engine::ui
