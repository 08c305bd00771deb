#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopTab.h"

#include <functional>

namespace Game::UI {

// A tab button of the shop: its tab, name, chosen mark and red dot; a click chooses its tab.
class ShopButtomUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::GameObject> chooseObj, redPointObj;
    ShopTab shopType = ShopTab::None;
    std::function<void(ShopTab)> onShopBtnClick;

    // Hides the red dot.
    void Init(int index, ShopTab type);
    // Shows the chosen look (mark on, scale 1) or the normal one (mark off, scale 0.8).
    void SetChosen(bool chosen);
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    bool sized_ = false;
};

} // namespace Game::UI
