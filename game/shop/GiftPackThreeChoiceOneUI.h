#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/GiftPackMgr.h"

#include <vector>

namespace Game::UI {

class GiftPackItem;

// The three-choose-one screen "GiftPackThreeChoiceOneUI": one card per pack of that kind and
// the offer's countdown; its open parameter is the PopupOpenMode.
class GiftPackThreeChoiceOneUI : public UIObject {
public:
    std::vector<engine::Ref<GiftPackItem>> GiftPackItemList;
    engine::Ref<engine::ui::Text> LeftTimeText;
    engine::Ref<engine::ui::Button> closeBtn;
    engine::DateTime endTime;
    PopupOpenMode openMode = PopupOpenMode::None;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    void UpdateCountdown(const engine::DateTime& now);
    // Goes on with the pop-up chain or offers the daily pack, then closes.
    void OnCloseBtnClick();

protected:
    void Awake() override;

private:
    GiftPackMgr::ListenerId secondListener_ = 0;
};

} // namespace Game::UI
