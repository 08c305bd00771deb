#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/collection/SetItemUI.h"
#include "game/core/widgets/SetCellRow.h"

#include <vector>

namespace Game {
class Set_TableItem;
}

namespace Game::UI {

// One row of set cells in the sale and chest lists: `setItemList`, its cells side by side.
class SetItemList : public engine::MonoBehaviour, public SetCellRow {
public:
    static constexpr int kRowWidth = 4;

    std::vector<engine::Ref<SetItemUI>> setItemList;

    // Fills a list's row template: four set cells at `spacing` apart, scaled down to fit.
    static void BuildRow(engine::GameObject& row, float spacing, float cellScale);
    // Shows the k-th set in cell k (display-only or with the buy action) and hides the cells past the row's sets.
    void Show(const std::vector<const Set_TableItem*>& sets, bool displayOnly, int section, int row) override;
};

} // namespace Game::UI
