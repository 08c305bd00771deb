#pragma once

namespace engine {
class Transform;
}

namespace engine::ui {

// Runs layout over a tree: horizontal inputs (children first), horizontal layout
// (parents first), then the same vertically, so wrapped text sees its final width.
class LayoutRebuilder {
public:
    static void Rebuild(Transform& root);

private:
    static void CalculateInputs(Transform& node, int axis);
    static void SetLayout(Transform& node, int axis);
};

} // namespace engine::ui
