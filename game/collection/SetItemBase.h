#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game::UI {

// Base of the library cells: which page and which position of it the cell shows.
class SetItemBase : public engine::MonoBehaviour {
public:
    int pageIndex = -1;
    int setIndex = -1;

    // Stores the page and the position.
    void SetBaseInfo(int page, int index) {
        pageIndex = page;
        setIndex = index;
    }
};

} // namespace Game::UI
