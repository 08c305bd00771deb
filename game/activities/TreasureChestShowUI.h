#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "game/activities/SetGroupSection.h"
#include "game/core/list/ListSectionIndexer.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Game {

class Set_TableItem;

// The chest's odds window: the obtainable sets grouped by quality, highest first, each group
// with its share of the set odds and its sets four to a row.
class TreasureChestShowUI : public UIObject {
public:
    static constexpr float kSetShare = 0.6f;
    static constexpr int kRowWidth = 4;

    std::map<std::int32_t, std::vector<const Set_TableItem*>, std::greater<>> qualitySets;
    std::int32_t totalSetCount = 0;
    std::vector<SetGroupSection> sections;
    ListSectionIndexer indexer;
    engine::Ref<engine::ui::LoopListView> mSetListView;
    engine::Ref<engine::ui::Button> closeBtn;

    // Groups the obtainable sets and shows the list.
    void OnCreate(const std::any& param) override;
    // Shows the menu's bottom bar again and closes.
    void OnCloseBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void GroupSets();
    void BuildSections();
    engine::ui::LoopListViewItem* ItemAt(engine::ui::LoopListView& view, int row);
    engine::ui::LoopListViewItem* RowItem(engine::ui::LoopListView& view, const SetGroupRow& row, int section,
                                          int index);
};

} // namespace Game
