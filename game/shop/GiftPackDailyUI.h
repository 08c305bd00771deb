#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/GiftPackMgr.h"

#include <string>
#include <vector>

namespace Game {
class GiftPack_TableItem;
}

namespace Game::UI {

// The daily pack screen "GiftPackDailyUI": one pack a local day, with the time left today and a
// background drawn once per day. Opened after a shortage it leads on to the shop when closed;
// its open parameter (a bool) turns that off.
class GiftPackDailyUI : public UIObject {
public:
    static constexpr int kBackgrounds = 4;

    std::vector<std::string> bgSpriteList;
    engine::Ref<engine::Transform> contentTran;
    engine::Ref<engine::ui::Text> leftTimeText, buyBtnText;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Button> buyBtn, closeBtn;
    bool returnToShop = true;
    const GiftPack_TableItem* currentPack = nullptr;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void UpdateCountdown(const engine::DateTime& now);
    void OnBuyBtnClick();
    void OnCloseBtnClick();

protected:
    void Awake() override;

private:
    void ShowBackground();
    GiftPackMgr::ListenerId secondListener_ = 0;
};

} // namespace Game::UI
