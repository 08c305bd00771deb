/*
 * Switches a tab between its two looks and reports clicks with indexType. A click leaves the look
 * unchanged, so whoever handles onClick must call Show and Hide.
 */
#include "game/ui/IndexItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Game {

void IndexItemUI::Look(bool chosen, float scale, const engine::Color& textColor) {
    if (chooseObj) chooseObj->SetActive(chosen);
    transform()->SetLocalScale({scale, scale, scale});
    if (nameText) nameText->color = textColor;
    if (descText) descText->color = textColor;
}

void IndexItemUI::Show() { Look(true, 1.0f, colorShow); }
void IndexItemUI::Hide() { Look(false, 0.8f, engine::Color(0.5f, 0.5f, 0.5f, 1.0f)); }

void IndexItemUI::OnClick() {
    if (onClick) onClick(indexType);
}

} // namespace Game
