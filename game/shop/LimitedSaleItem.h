#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game {
class Set_TableItem;
}

namespace Game::UI {

// A row of the limited sale list: up to two set cells.
class LimitedSaleItem : public engine::MonoBehaviour {
public:
    // The two set cells of the row.
    engine::Ref<engine::GameObject> ItemData1, ItemData2;

    // Shows a cell per set of the row (from the set's model row) and hides the cells left over.
    void SetItemData(const std::vector<const Set_TableItem*>* row);

    // Two set cells side by side under `root`.
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
