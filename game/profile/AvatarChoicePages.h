#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/profile/PlayerImageUI.h"
#include "game/ui/IndexItemUI.h"

#include <functional>
#include <string>
#include <vector>

namespace Game::UI {

// The choice pages of an avatar window: one list of owned-item cells per kind, the page tabs and
// page objects, and the chosen page's looks. Cells are built once per page.
class AvatarChoicePages {
public:
    struct Page {
        AvatarPartType kind = AvatarPartType::Undefine;
        engine::Ref<engine::Transform> root;
        std::string cellTemplate; // empty: each row's own template
        std::vector<engine::Ref<PlayerImageUI>> cells;
    };

    std::vector<Page> pages;
    std::vector<engine::Ref<IndexItemUI>> indexList;
    std::vector<engine::Ref<engine::GameObject>> pageObjList;

    // Builds a cell in choice mode for every owned item of the page's kind that has a row; `onChoose` takes the id.
    void BuildCells(std::size_t page, const std::function<void(int)>& onChoose);
    bool IsBuilt(std::size_t page) const { return page < pages.size() && !pages[page].cells.empty(); }
    // Chosen looks for the tabs and page object of `current`; each list's current item first.
    void Refresh(int current);
    // The chosen and new marks of every cell of a page.
    void UpdateMarks(std::size_t page);
};

} // namespace Game::UI
