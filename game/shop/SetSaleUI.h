#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/activities/SetGroupSection.h"
#include "game/core/list/ListSectionIndexer.h"
#include "game/core/window/UIObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace Game {
class Set_TableItem;
}

namespace Game::UI {

// The set sale page "SetSaleUI": the sets the player can still obtain grouped by model quality,
// highest first, each group under a header with its share of all obtainable sets and listed
// four sets to a row.
class SetSaleUI : public UIObject {
public:
    static constexpr int kRowWidth = 4;

    engine::Ref<engine::ui::LoopListView> mSetListView;
    engine::Ref<engine::ui::Text> diamondText;
    engine::Ref<engine::ui::Button> closeBtn;
    std::map<std::int32_t, std::vector<const Set_TableItem*>, std::greater<>> qualityGroups;
    std::int32_t totalSets = 0;
    ListSectionIndexer sectionIndexer;
    std::vector<SetGroupSection> sections;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    // Groups again and redraws the list.
    void OnRefresh() override;
    // Groups the obtainable sets by quality; ids without a set or model row count in the total only.
    void GroupSets();
    // One section per group: rate of all obtainable sets, rows of four from the group's last set.
    void BuildSections();

protected:
    void Awake() override;

private:
    void ShowCoins();
    engine::ui::LoopListViewItem* ItemAt(engine::ui::LoopListView& view, int index);
    engine::ui::LoopListViewItem* RowItem(engine::ui::LoopListView& view, const SetGroupRow& row, int section,
                                          int index);
};

} // namespace Game::UI
