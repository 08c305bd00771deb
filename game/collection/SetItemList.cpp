/*
 * Lays out a fixed row of set cells and rebinds them to whichever sets the row has to show.
 */
#include "game/collection/SetItemList.h"

#include "engine/core/RectTransform.h"

#include <string>

namespace Game::UI {

void SetItemList::BuildRow(engine::GameObject& row, float spacing, float cellScale) {
    auto* list = row.AddComponent<SetItemList>();
    // Centres the row on its parent's origin: a spacing of 200 gives cell positions -300, -100,
    // 100 and 300.
    const float first = -spacing * static_cast<float>(kRowWidth - 1) / 2.0f;
    for (int k = 0; k < kRowWidth; ++k) {
        engine::GameObject* cell = engine::GameObject::Create("SetItemUI" + std::to_string(k), row.transform());
        SetItemUI::BuildTemplate(*cell);
        auto* rect = cell->GetComponent<engine::RectTransform>();
        rect->SetAnchoredPosition({first + spacing * static_cast<float>(k), 0});
        rect->SetLocalScale({cellScale, cellScale, 1.0f});
        list->setItemList.emplace_back(cell->GetComponent<SetItemUI>());
    }
}

void SetItemList::Show(const std::vector<const Set_TableItem*>& sets, bool displayOnly, int section, int row) {
    for (std::size_t k = 0; k < setItemList.size(); ++k) {
        SetItemUI* cell = setItemList[k].get();
        if (!cell) continue;
        // A null entry hides its cell just as a missing one does; the bounds test has to come
        // first.
        const bool shown = k < sets.size() && sets[k];
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell->Init(*sets[k], displayOnly);
        // The cells of a row all get the same section and row, so setIndex holds the row here, not
        // the column.
        cell->SetBaseInfo(section, row);
    }
}

} // namespace Game::UI
