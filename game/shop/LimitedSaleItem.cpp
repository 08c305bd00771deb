/*
 * Shows a list row of up to two sets. BuildTemplate creates both cells once, and SetItemData can
 * then refill them for a different row, with ShowCell hiding a cell that has no set.
 */
#include "game/shop/LimitedSaleItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/core/widgets/SetCell.h"
#include "game/tables/TableMgr.h"

namespace Game::UI {

namespace {

void ShowCell(engine::GameObject* object, const Set_TableItem* set) {
    SetCell* cell = object ? object->GetComponent<SetCell>() : nullptr;
    if (!cell) return;
    // Visibility is set on every call in both directions, so a cell hidden for a short row comes
    // back when the next row fills it. A set without a model row leaves the cell visible with its
    // earlier content.
    object->SetActive(set != nullptr);
    TableMgr* tables = TableMgr::Instance();
    if (const Model_TableItem* model = set && tables ? tables->modelTable.GetItemByID(set->model) : nullptr)
        cell->Init(*model);
}

engine::GameObject* Cell(engine::Transform* parent, const char* name, float x) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    SetCell::Build(*object);
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({x, 0});
        rect->SetLocalScale({0.5f, 0.5f, 1.0f});
    }
    return object;
}

} // namespace

void LimitedSaleItem::SetItemData(const std::vector<const Set_TableItem*>* row) {
    // A null row leaves both cells untouched, while an empty row hides both; a row of one set
    // fills the first and hides the second.
    if (!row) return;
    ShowCell(ItemData1.get(), !row->empty() ? (*row)[0] : nullptr);
    ShowCell(ItemData2.get(), row->size() > 1 ? (*row)[1] : nullptr);
}

void LimitedSaleItem::BuildTemplate(engine::GameObject& root) {
    auto* item = root.AddComponent<LimitedSaleItem>();
    item->ItemData1 = Cell(root.transform(), "ItemData1", -240);
    item->ItemData2 = Cell(root.transform(), "ItemData2", 240);
}

} // namespace Game::UI
