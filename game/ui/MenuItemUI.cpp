/*
 * Switches a menu tab between its two looks and passes its button's clicks on as a page number; a
 * click by itself leaves the look alone until Show or Hide is called.
 */
#include "game/ui/MenuItemUI.h"

#include "engine/ui/Button.h"

namespace Game::UI {

void MenuItemUI::Awake() {
    if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnClilck(); });
}

void MenuItemUI::Show() {
    chosen_ = true;
    if (chooseImg) chooseImg->SetActive(true);
    if (normalImg) normalImg->SetActive(false);
    if (downImg) downImg->SetActive(true);
    if (nameText) nameText->color = engine::Color::white();
}

void MenuItemUI::Hide() {
    chosen_ = false;
    if (chooseImg) chooseImg->SetActive(false);
    if (normalImg) normalImg->SetActive(true);
    if (downImg) downImg->SetActive(false);
    if (nameText) nameText->color = colorShow;
}

// False tells the listeners that the page was chosen on the bar, not opened together with the
// menu.
void MenuItemUI::OnClilck() { onClick.Invoke(index, false); }

} // namespace Game::UI
