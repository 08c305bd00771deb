#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/ui/LayoutElements.h"

namespace engine {
class Transform;
}

namespace engine::ui {

// Runs layout over a tree: horizontal inputs (children first), horizontal layout
// (parents first), then the same vertically, so wrapped text sees its final width.
// The active tree's layout components are gathered again only when the hierarchy changed.
class LayoutRebuilder {
public:
    // Lays the tree under `root` out; changes the sizes and positions its controllers set.
    static void Rebuild(Transform& root);

private:
    struct Gathered {
        std::uint64_t version = 0;
        std::vector<const LayoutElements::Entry*> nodes; // active objects in pre-order
    };
    // One full layout; false when the hierarchy changed midway.
    static bool Pass(Transform& root);
    static const std::vector<const LayoutElements::Entry*>& Nodes(Transform& root);
    static void Gather(Transform& node, std::vector<const LayoutElements::Entry*>& out);

    static inline std::unordered_map<const Transform*, Gathered> trees_;
};

} // namespace engine::ui
