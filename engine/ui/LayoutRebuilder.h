#pragma once

#include <vector>

namespace engine {
class Behaviour;
class Transform;
}

namespace engine::ui {

struct ILayoutElement;
struct ILayoutController;

// Runs layout over a tree: horizontal inputs (children first), horizontal layout
// (parents first), then the same vertically, so wrapped text sees its final width.
// The active tree's layout components are gathered once per rebuild.
class LayoutRebuilder {
public:
    static void Rebuild(Transform& root);

private:
    template <class T>
    struct Entry {
        T* target;
        const Behaviour* behaviour;  // none for plain components
    };
    struct Node {
        std::vector<Entry<ILayoutElement>> elements;
        std::vector<Entry<ILayoutController>> controllers;  // own-size controllers first
    };
    static void Gather(Transform& node, std::vector<Node>& out);
};

} // namespace engine::ui
