#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/RewardItem.h"

#include <functional>

namespace Game::UI {

// A VIP item cell: one daily reward with its claim button, claimable while VIP runs.
class GiftPackVipItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Text> itemNum;
    engine::Ref<engine::GameObject> getBtnObj, getImgObj;

    // Keeps the reward and the claim action and shows them.
    void SetItemData(const RewardItem& reward, std::function<void()> claim);
    // Claim button while VIP runs and today's items are unclaimed, the claimed mark once they are,
    // a grey claim button without VIP.
    void SetGetBtnActive();
    void OnGetBtnClickCallBack();

protected:
    void Awake() override;

private:
    RewardItem reward_{ItemType::Undefine, 0};
    std::function<void()> claim_;
};

} // namespace Game::UI
