#pragma once

#include "engine/ui/Button.h"
#include "game/core/window/UIObject.h"

#include <vector>

namespace Game::UI {

class CardBoxItemUI;

// The set box window opened from the set library: one card box tile per box type, boxes the
// player holds first, those with sets still to win before exhausted ones.
class SetBoxUI : public UIObject {
public:
    static constexpr int kBoxTypes = 3;

    std::vector<engine::Ref<CardBoxItemUI>> boxItemList;
    engine::Ref<engine::ui::Button> closeBtn;

    // Fills every tile from its box record and orders the tiles.
    void OnCreate(const std::any& param) override;
    // Closes the window and shows the set library again.
    void OnCloseBtnClick();

    static void BuildTemplate(engine::GameObject& root);

protected:
    void Awake() override;

private:
    void SortTiles();
};

} // namespace Game::UI
