/*
 * Works out a grid's columns and rows from the child count, then reports its size and places each
 * child by its index. Shape is shared by both steps, so the measured and placed grids agree. With
 * a Flexible constraint it reads the current width, so the width must be settled before the
 * vertical axis is measured or either axis is placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

} // namespace

float GridLayoutGroup::Extent(int axis, int cells) const {
    // Gaps lie only between cells: 3 cells of 100 with spacing 10 take 320.
    return cells <= 0 ? 0.0f
                      : cellSize[axis] * static_cast<float>(cells) + spacing[axis] * static_cast<float>(cells - 1);
}

Vector2Int GridLayoutGroup::Shape(int count) const {
    int columns = 1;
    int fixed = std::max(1, constraintCount);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        columns = CeilDiv(count, fixed);
    } else {
        float width = rectTransform()->rect().width - PaddingTotal(0);
        // The extra spacing makes up for the last cell having no gap after it: width 320, cells of
        // 100 and spacing 10 give 330 / 110 = 3. The small term keeps rounding from losing a
        // column that fits exactly.
        columns = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    // At least one column and row even with no children, so SetLayout never divides by zero.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    int rows = constraint == GridConstraint::FixedRowCount ? fixed : CeilDiv(count, columns);
    return {columns, std::max(rows, 1)};
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(Children().size());
    if (axis == 0) {
        int preferredColumns = constraint == GridConstraint::Flexible
                                   ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))))
                                   : Shape(count).x;
        int minColumns = constraint == GridConstraint::Flexible ? 1 : preferredColumns;
        SetTotals(0, Extent(0, minColumns) + PaddingTotal(0), Extent(0, preferredColumns) + PaddingTotal(0), -1.0f);
    } else {
        float height = Extent(1, count == 0 ? 0 : Shape(count).y) + PaddingTotal(1);
        SetTotals(1, height, height, -1.0f);
    }
}

void GridLayoutGroup::SetLayout(int axis) {
    const auto& children = Children();
    int count = static_cast<int>(children.size());
    Vector2Int shape = Shape(count);
    bool rowsFirst = startAxis == GridAxis::Horizontal;
    int perLine = rowsFirst ? shape.x : shape.y;
    int lines = CeilDiv(count, perLine);
    // Cells in use along this axis, which is what gets aligned: 5 children at 3 per row use 3
    // across and 2 down.
    int used = (axis == 0) == rowsFirst ? std::min(perLine, count) : lines;
    float start = StartOffset(axis, Extent(axis, used));
    bool flip = axis == 0 ? (startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight)
                          : (startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight);
    for (int i = 0; i < count; ++i) {
        int column = rowsFirst ? i % perLine : i / perLine;
        int row = rowsFirst ? i / perLine : i % perLine;
        int cell = axis == 0 ? column : row;
        // Mirrors within the used cells, so with 3 in use cell 0 becomes 2.
        if (flip) cell = used - 1 - cell;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis,
                          start + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell), cellSize[axis]);
    }
}

} // namespace engine::ui
