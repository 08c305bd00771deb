#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridCorner {
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight
};
enum class GridAxis {
    Horizontal,
    Vertical
};
enum class GridConstraint {
    Flexible,
    FixedColumnCount,
    FixedRowCount
};

// Places children in cells of cellSize, filling rows first (Horizontal start axis)
// or columns first, from the start corner. Flexible fits as many columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // Columns and rows for n children at the current width.
    Vector2Int Shape(int count) const;
    float Extent(int axis, int cells) const;
};

} // namespace engine::ui
