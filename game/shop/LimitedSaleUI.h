#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game {
class Set_TableItem;
}

namespace Game::UI {

// The limited sale page "LimitedSaleUI": every set the player can still obtain, two to a row,
// each bought with coins through its set cell; a sold-out panel when none is left. Opening it
// takes the sale's renewal tip down.
class LimitedSaleUI : public UIObject {
public:
    engine::Ref<engine::GameObject> SoldOutObj, SetListViewObj, RefreshBtnObj;
    engine::Ref<engine::ui::Text> diamondText;
    engine::Ref<engine::ui::LoopListView> mSetListView;
    std::vector<const Set_TableItem*> saleSets;
    std::vector<std::vector<const Set_TableItem*>> setRows;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    // The currency event shows the coins again.
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Reloads the sets and rows and redraws the list.
    void OnRefresh() override;
    void OnUIDestroy() override;

private:
    void LoadSaleSets();
    void ShowCoins();
    bool ShowList();
    engine::ui::LoopListViewItem* ItemAt(engine::ui::LoopListView& view, int index);
};

} // namespace Game::UI
