#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/GiftPackKind.h"

namespace Game {
class GiftPack_TableItem;
}

namespace Game::UI {

// The new-player pack screen "NewYorkVibesPackUI": one pack of currencies, a player icon and
// sets; after the purchase it hides and reveals the sets one by one, then shows the rewards
// and closes. Its open parameter is the PopupOpenMode.
class NewYorkVibesPackUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> buyBtnPriceText, diamondText, powerText;
    engine::Ref<engine::Transform> iconImage;
    engine::Ref<engine::ui::Button> buyBtn, closeBtn;
    const GiftPack_TableItem* pack = nullptr;
    int revealIndex = 0;
    PopupOpenMode openMode = PopupOpenMode::None;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    // Buys the pack; on success grants it, hides the screen and reveals the first set.
    void OnBuyBtnClick();
    // The next set's reveal, or after the last one the reward window that closes the screen.
    void ShowNextReward();
    void OnCloseBtnClick();

protected:
    void Awake() override;

private:
    void ShowRewards();
    void RevealSet(int setId);
};

} // namespace Game::UI
