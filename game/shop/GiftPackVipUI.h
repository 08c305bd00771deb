#pragma once

#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/GiftPackMgr.h"

#include <vector>

namespace Game {
class GiftPack_TableItem;
}

namespace Game::UI {

class GiftPackVipItem;

// The VIP screen "VIPUI": sells the 30-day VIP pass and, while it runs, hands out the VIP
// pack's items once a day; its open parameter is the PopupOpenMode.
class GiftPackVipUI : public UIObject {
public:
    std::vector<engine::Ref<GiftPackVipItem>> itemList;
    engine::Ref<engine::GameObject> leftTimeObj, buyBtnObj;
    engine::Ref<engine::ui::Text> leftTimeText, buyBtnText, daysTxt;
    engine::Ref<engine::ui::Button> closeBtn;
    PopupOpenMode openMode = PopupOpenMode::None;
    engine::DateTime endTime;
    const GiftPack_TableItem* currentPack = nullptr;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    // Each second while VIP runs: days left, or closes once it has ended.
    void UpdateCountdown(const engine::DateTime& now);
    void OnBuyBtnClick();
    // Grants today's VIP items and marks them claimed.
    void ClaimItems();
    void RefreshItems();

protected:
    void Awake() override;

private:
    GiftPackMgr::ListenerId secondListener_ = 0;
};

} // namespace Game::UI
