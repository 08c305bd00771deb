/*
 * Fills one reward cell and keeps its claim button in step with the VIP state. SetItemData stores
 * the claim action given by the owner, and a click runs it; the cell itself grants nothing and
 * must be told through SetGetBtnActive when the state changes.
 */
#include "game/shop/GiftPackVipItem.h"

#include "engine/core/GameObject.h"
#include "game/save/PlayerMgr.h"
#include "game/shop/GiftPackMgr.h"
#include "game/ui/IconAtlas.h"
#include "game/ui/UIGrayUtil.h"

namespace Game::UI {

void GiftPackVipItem::Awake() {
    if (auto* button = getBtnObj ? getBtnObj->GetComponent<engine::ui::Button>() : nullptr)
        button->onClick.AddListener([this] { OnGetBtnClickCallBack(); });
}

void GiftPackVipItem::SetItemData(const RewardItem& reward, std::function<void()> claim) {
    reward_ = reward;
    claim_ = std::move(claim);
    if (itemIcon)
        if (engine::Sprite* sprite = IconAtlas::Icon(PlayerMgr::GetItemIconName(reward.itemType)))
            itemIcon->sprite = sprite;
    if (itemNum) itemNum->SetText(std::to_string(reward.count));
    SetGetBtnActive();
}

void GiftPackVipItem::SetGetBtnActive() {
    if (!getBtnObj) return;
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    const bool active = gifts && gifts->IsVipActive();
    const bool claimed = gifts && gifts->GetVipItemGetFlag() == 1;
    auto* button = getBtnObj->GetComponent<engine::ui::Button>();
    auto* graphic = getBtnObj->GetComponent<engine::ui::Image>();
    // Button and mark are never both shown: active and claimed gives the mark, any other case the
    // button. Without VIP the button stays visible but grey and not clickable, even if the claimed
    // flag is still 1.
    getBtnObj->SetActive(!active || !claimed);
    if (getImgObj) getImgObj->SetActive(active && claimed);
    if (button) button->SetInteractable(active);
    if (active)
        UIGrayUtil::ClearGray(graphic);
    else
        UIGrayUtil::SetGray(graphic);
}

void GiftPackVipItem::OnGetBtnClickCallBack() {
    const GiftPackMgr* gifts = GiftPackMgr::Instance();
    // VIP is checked again because the button only reflects the last SetGetBtnActive call; the
    // claim_ test avoids calling an empty function, which would throw.
    if (claim_ && gifts && gifts->IsVipActive()) claim_();
}

} // namespace Game::UI
