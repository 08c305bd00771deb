/*
 * Shows a column of card box tiles and orders them by what the player's records say. BuildTemplate
 * creates the tiles for types 1 to kBoxTypes in list order, and OnCreate relies on that order when
 * it reads the record of type i + 1 for tile i. SortTiles then changes sibling indices alone, so
 * boxItemList itself stays in type order.
 */
#include "game/collection/SetBoxUI.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "game/activities/CardBoxItemUI.h"
#include "game/activities/CardBoxMgr.h"
#include "game/collection/SetLibraryUI.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"
#include "game/save/PlayerMgr.h"

#include <algorithm>

namespace Game::UI {

namespace {

constexpr float kTileSpacing = 30.0f;

} // namespace

void SetBoxUI::Awake() { HintDialog::Wire(closeBtn, this, &SetBoxUI::OnCloseBtnClick); }

void SetBoxUI::OnCreate(const std::any&) {
    PlayerMgr* player = PlayerMgr::Instance();
    for (std::size_t i = 0; i < boxItemList.size(); ++i)
        if (boxItemList[i]) boxItemList[i]->Init(player ? player->GetCardBoxData(static_cast<int>(i) + 1) : nullptr);
    SortTiles();
}

// Gathers the records that exist, puts those with sets left first, and moves the matching tiles to
// the front. If type 1 is exhausted, type 2 has no record and type 3 has sets left, the records
// sort to 3, 1; tile 3 goes to index 0, tile 1 to index 1, and tile 2 ends up last.
void SetBoxUI::SortTiles() {
    PlayerMgr* player = PlayerMgr::Instance();
    const CardBoxMgr* boxes = CardBoxMgr::Instance();
    if (!player) return;
    std::vector<const CardBoxData*> records;
    for (int type = 1; type <= static_cast<int>(boxItemList.size()); ++type)
        if (const CardBoxData* record = player->GetCardBoxData(type)) records.push_back(record);
    // Without a CardBoxMgr no record counts as exhausted, so the comparison treats them all as
    // equal.
    const auto exhausted = [boxes](const CardBoxData* record) {
        return boxes && boxes->IsTagExhausted(record->cardBoxType);
    };
    std::sort(records.begin(), records.end(),
              [&exhausted](const CardBoxData* a, const CardBoxData* b) { return !exhausted(a) && exhausted(b); });
    for (std::size_t position = 0; position < records.size(); ++position) {
        for (const auto& tile : boxItemList)
            if (tile && tile->boxType == records[position]->cardBoxType)
                tile->transform()->SetSiblingIndex(static_cast<int>(position));
    }
}

void SetBoxUI::OnCloseBtnClick() {
    Close();
    // The library is shown again if UIMgr still finds it; otherwise closing is all that happens.
    if (UIMgr* windows = UIMgr::Instance())
        if (auto* library = windows->FindWindow<SetLibraryUI>()) library->gameObject()->SetActive(true);
}

void SetBoxUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 60, true);
    auto* window = root.AddComponent<SetBoxUI>();
    engine::ui::Image* panel = WindowBuilder::Panel("Panel", root.transform(), {0, 0}, {1000, 1100},
                                                    engine::Color(0.12f, 0.16f, 0.24f, 0.96f));
    WindowBuilder::Label("Title", panel->transform(), {0, 470}, {900, 90}, 56, "Boxes");
    engine::RectTransform* list = WindowBuilder::Rect("BoxList", panel->transform(), {0, 0}, {900, 700});
    auto* column = list->gameObject()->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = kTileSpacing;
    column->childForceExpandHeight = false;
    for (int type = 1; type <= kBoxTypes; ++type) window->boxItemList.emplace_back(CardBoxItemUI::Build(list, type));
    window->closeBtn = WindowBuilder::TextButton("CloseBtn", panel->transform(), {0, -460}, {300, 110}, "Close");
}

} // namespace Game::UI
