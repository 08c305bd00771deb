/*
 * Fills and updates the pages on which the player picks an owned item. BuildCells turns the owned
 * records of a page's kind into cells, and Refresh and UpdateMarks later walk those cells. Tabs
 * are matched to a page through indexType, page objects through their position in the list.
 * WireTabs and WireWindow add listeners on each call, so wiring the same window twice would run
 * its actions twice per click.
 */
#include "game/profile/AvatarChoicePages.h"

#include "engine/ui/Button.h"
#include "game/save/PlayerMgr.h"

namespace Game::UI {

// Cells are appended without clearing the list, so a second call for the same page would duplicate
// them; ask IsBuilt first. A page that yields no cell stays unbuilt by that test.
void AvatarChoicePages::BuildCells(std::size_t page, const std::function<void(int)>& onChoose) {
    if (page >= pages.size()) return;
    Page& shown = pages[page];
    PlayerMgr* player = PlayerMgr::Instance();
    RecordMap<AvatarData>* owned = player ? player->GetAvatarDictionary(shown.kind) : nullptr;
    if (!owned) return;
    for (const auto& [id, item] : *owned) {
        const PlayerImage_TableItem* row = PlayerImageUI::RowOf(shown.kind, id);
        if (!row) continue;
        PlayerImageUI* cell =
            shown.cellTemplate.empty()
                ? PlayerImageUI::InstantiateRow(*row, shown.kind, shown.root.get())
                : PlayerImageUI::InstantiateRow(*row, shown.kind, shown.cellTemplate, shown.root.get());
        if (!cell) continue;
        cell->Init(*row, true);
        cell->OnClickAction = onChoose;
        shown.cells.emplace_back(cell);
    }
}

void AvatarChoicePages::Refresh(int current) {
    for (const auto& tab : indexList) {
        if (!tab) continue;
        if (tab->indexType == current)
            tab->Show();
        else
            tab->Hide();
    }
    for (std::size_t i = 0; i < pageObjList.size(); ++i)
        if (pageObjList[i]) pageObjList[i]->SetActive(static_cast<int>(i) == current);
    for (Page& page : pages) {
        const std::int32_t inUse = PlayerImageUI::CurrentItem(page.kind);
        // This moves the cell to the front of its siblings but leaves its place in page.cells
        // alone. It runs for every page, not just the current one.
        for (const auto& cell : page.cells)
            if (cell && cell->resItem && cell->resItem->id == inUse) cell->transform()->SetAsFirstSibling();
    }
}

void AvatarChoicePages::UpdateMarks(std::size_t page) {
    if (page >= pages.size()) return;
    for (const auto& cell : pages[page].cells)
        if (cell) cell->UpdateChoose();
}

void AvatarChoicePages::WireTabs(const std::function<void(int)>& onPage) {
    for (const auto& tab : indexList) {
        if (!tab) continue;
        tab->onClick = onPage;
        // The listener keeps a raw pointer, which works because the tab and the button sit on the
        // same game object.
        if (auto* button = tab->gameObject()->GetComponent<engine::ui::Button>())
            button->onClick.AddListener([item = tab.get()] { item->OnClick(); });
    }
}

void AvatarChoicePages::WireWindow(engine::Transform& window, int pageCount, const std::function<void()>& onClose,
                                   const std::function<void()>& onCloseChoose, const std::function<void(int)>& onType) {
    // A missing path or a child without a button is skipped, so windows may leave out some of
    // these buttons.
    auto wire = [&window](const std::string& path, std::function<void()> action) {
        engine::Transform* child = window.Find(path);
        if (auto* button = child ? child->gameObject()->GetComponent<engine::ui::Button>() : nullptr)
            button->onClick.AddListener(std::move(action));
    };
    wire("Panel/CloseBtn", onClose);
    wire("Choose/CloseChooseBtn", onCloseChoose);
    // The page number is captured by value, so each button keeps its own: "Panel/TypeBtn2" calls
    // onType(2).
    for (int page = 0; page < pageCount; ++page)
        wire("Panel/TypeBtn" + std::to_string(page), [onType, page] { onType(page); });
}

} // namespace Game::UI
