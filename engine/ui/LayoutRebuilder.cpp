/*
 * Drives a layout pass over a tree from a cached flat list of its nodes. Rebuild runs Pass, which
 * takes the list from Nodes and walks it backwards for inputs and forwards for layout, once per
 * axis. Nodes refills the list through Gather when the hierarchy version has moved, since the list
 * points into entries that live only as long as that version.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine::ui {

void LayoutRebuilder::Gather(Transform& node, std::vector<const LayoutElements::Entry*>& out) {
    // An inactive object ends the descent, so its whole subtree stays out of the layout.
    if (!node.gameObject()->activeInHierarchy()) return;
    const LayoutElements::Entry& entry = LayoutElements::Of(*node.gameObject());
    // Ignorers alone add no node: they matter to the parent's group, not to this walk.
    if (!entry.elements.empty() || !entry.controllers.empty()) out.push_back(&entry);
    for (Transform* child : node.children()) Gather(*child, out);
}

const std::vector<const LayoutElements::Entry*>& LayoutRebuilder::Nodes(Transform& root) {
    const std::uint64_t version = Transform::hierarchyVersion();
    Gathered& tree = trees_[&root];
    if (tree.version != version || tree.nodes.empty()) {
        // Trees of other (possibly destroyed) roots are stale too: drop them.
        std::erase_if(trees_, [&](const auto& each) { return each.first != &root && each.second.version != version; });
        tree.version = version;
        tree.nodes.clear();
        Gather(root, tree.nodes);
    }
    return tree.nodes;
}

void LayoutRebuilder::Rebuild(Transform& root) {
    // A controller that changes the hierarchy drops the gathered entries: gather again once.
    for (int attempt = 0; attempt < 2 && !Pass(root); ++attempt) {}
}

bool LayoutRebuilder::Pass(Transform& root) {
    const std::uint64_t version = Transform::hierarchyVersion();
    const auto& nodes = Nodes(root);
    const auto unchanged = [version] { return Transform::hierarchyVersion() == version; };
    for (int axis = 0; axis < 2; ++axis) {
        // Reverse pre-order visits every child before its parent.
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
            for (const auto& element : (*node)->elements) {
                // Compared before each call, so a hierarchy change made by one component ends the
                // pass before the next one is called.
                if (!unchanged()) return false;
                if (element.enabled()) element.target->CalculateLayoutInput(axis);
            }
        for (const auto* node : nodes)
            for (const auto& controller : node->controllers) {
                if (!unchanged()) return false;
                if (controller.enabled()) controller.target->SetLayout(axis);
            }
    }
    return true;
}

} // namespace engine::ui
