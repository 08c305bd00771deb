#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/GiftPackMgr.h"

#include <vector>

namespace Game::UI {

class GiftPackMasterPathItem;

// The master-path screen "GiftPackMasterPathMCUI": today's chain of packs, one card each,
// the set the chain grants now and the time until the chain restarts; its open parameter is
// the PopupOpenMode.
class GiftPackMasterPathUI : public UIObject {
public:
    std::vector<engine::Ref<GiftPackMasterPathItem>> GiftPackItemList;
    engine::Ref<engine::ui::Text> LeftTimeText;
    std::vector<engine::Ref<engine::GameObject>> SetImageList;
    engine::Ref<engine::ui::Button> closeBtn;
    PopupOpenMode openMode = PopupOpenMode::None;

    static void BuildTemplate(engine::GameObject& root);

    void OnCreate(const std::any& param) override;
    void OnUIDestroy() override;
    // A master-path purchase refills the cards and the set picture.
    void OnEvent(GameEventId id, const std::any& arg) override;
    // Time to the next local-day refresh, when the chain restarts.
    void UpdateCountdown(const engine::DateTime& now);
    // Offers the daily pack after an automatic opening, runs a waiting chain reset, closes.
    void OnCloseBtnClick();

protected:
    void Awake() override;

private:
    void FillCards();
    void ShowSetPicture();
    GiftPackMgr::ListenerId secondListener_ = 0;
};

} // namespace Game::UI
