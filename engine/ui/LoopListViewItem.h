#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine::ui {

class LoopListView;

// An item of a looping list view: which index it shows and from which template it came.
class LoopListViewItem : public UIBehaviour {
public:
    float padding = 0.0f; // extra space after the item along the list

    int itemIndex() const { return itemIndex_; }
    const std::string& itemName() const { return itemName_; }
    LoopListView* parentListView() const { return parent_.get(); }

private:
    friend class LoopListView;
    int itemIndex_ = -1;
    std::string itemName_;
    Ref<LoopListView> parent_;
};

} // namespace engine::ui
