#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game {
class GiftPack_TableItem;
}

namespace Game::UI {

// The no-ads offer "NoAdsUI": the removal of ads alone, or as a pack with currencies and
// energy, both gift packs of the remove-ads kind.
class NoAdsUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> buyRemoveAdPriceText, buyRemoveAdPackPriceText, GoldNumText, DiamondNumText,
        KeyNumText, PowerTimeText;
    engine::Ref<engine::ui::Button> buyNoAdsBtn, buyNoAdsPackBtn, closeBtn;
    const GiftPack_TableItem* removeAdRow = nullptr;
    const GiftPack_TableItem* removeAdPack = nullptr;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnBuyNoAdsBtnClick();
    void OnBuyNoAdsPackBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void Awake() override;

private:
    void ShowPack(const GiftPack_TableItem& pack);
    // After a purchase: the reward window, whose closing also closes "AdChoiceUI" and this window.
    static void OpenRewards(const GiftPack_TableItem& row);
};

} // namespace Game::UI
