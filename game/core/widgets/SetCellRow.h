#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <utility>
#include <vector>

namespace Game {

class Set_TableItem;

// A row of set cells in the lists of other features (a sale, a chest's odds). The collection's set
// row implements it and installs the builder of its template.
class SetCellRow {
public:
    static constexpr const char* kItemName = "SetItemList";
    using Builder = std::function<void(engine::GameObject& row, float spacing, float cellScale)>;

    // Makes `build` the builder of row templates (replacing any before).
    static void InstallBuilder(Builder build) { builder_ = std::move(build); }
    // Fills a list's row template: its cells `spacing` apart, scaled down to fit; nothing without a builder.
    static void Build(engine::GameObject& row, float spacing, float cellScale) {
        if (builder_) builder_(row, spacing, cellScale);
    }

    // Shows the k-th set in cell k (display-only or with the buy action) and hides the cells past
    // the row's sets; `section` and `row` are the row's place in its list.
    virtual void Show(const std::vector<const Set_TableItem*>& sets, bool displayOnly, int section, int row) = 0;

protected:
    SetCellRow() = default;
    SetCellRow(const SetCellRow&) = default;
    SetCellRow& operator=(const SetCellRow&) = default;
    virtual ~SetCellRow() = default;

private:
    static inline Builder builder_;
};

} // namespace Game
