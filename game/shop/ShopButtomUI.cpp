/*
 * Runs a shop tab button, which scales itself by its chosen state and passes clicks on with its
 * tab to the callback its owner sets.
 */
#include "game/shop/ShopButtomUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"

namespace Game::UI {

void ShopButtomUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClick(); });
}

void ShopButtomUI::Update() {
    if (sized_) return;
    // Set before the checks, so sizing is tried once only; a name changed later doesn't resize the
    // button.
    sized_ = true;
    auto* own = GetComponent<engine::RectTransform>();
    if (!own || !nameText) return;
    const float width = nameText->preferredWidth();
    // The button only grows; a short name keeps the built width.
    if (width > own->sizeDelta().x) own->SetSizeDelta({width, own->sizeDelta().y});
}

void ShopButtomUI::Init(int, ShopTab type) {
    shopType = type;
    if (redPointObj) redPointObj->SetActive(false);
}

void ShopButtomUI::SetChosen(bool chosen) {
    if (chooseObj) chooseObj->SetActive(chosen);
    const float scale = chosen ? 1.0f : 0.8f;
    transform()->SetLocalScale({scale, scale, 1.0f});
}

void ShopButtomUI::OnClick() {
    if (onShopBtnClick) onShopBtnClick(shopType);
}

} // namespace Game::UI
