#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "game/townkit/UIShopItem.h"

#include <string>
#include <vector>

namespace BE {

enum class ShopType {
    Normal = 0,
    InApp = 1,
    House = 2
};

// The kit shop: a panel sliding up with tabs of building types (economy, defence, support), the
// house or the gem packs.
class UIShop : public engine::MonoBehaviour {
public:
    static inline UIShop* instance = nullptr;

    engine::Ref<engine::GameObject> prefabShopItem;
    engine::Ref<engine::GameObject> prefabInAppItem;
    engine::Ref<engine::RectTransform> rtDialog;
    std::vector<engine::Ref<engine::ui::Toggle>> toggleButtons; // each with a child text "Label"
    std::vector<engine::Ref<engine::GameObject>> views;
    std::vector<engine::Ref<engine::RectTransform>> contents; // item containers, one per tab
    ShopType shopType = ShopType::Normal;

    // Fills the tabs for the shop type and slides the panel up.
    static void Show(ShopType type);
    // Slides the panel down and hides the shop.
    void Hide();
    // Shows the container of every tab whose toggle is on.
    void CategorySelected(int index);
    // Labels the tab and adds one cell per building type of the catalogue.
    void FillContents(int tab, const std::string& label, const std::vector<int>& types);
    // Labels the tab and adds one cell per gem pack.
    void FillInApp(int tab, const std::string& label);
    // A new cell of the template in the tab's container at the position, fading and pulsing in.
    UIShopItem* AddShopItem(engine::GameObject* prefab, int tab, int index);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Open(ShopType type);
    void SetTabLabel(int tab, const std::string& label);
    void FitContent(int tab, int count);
};

} // namespace BE
