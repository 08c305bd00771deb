#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/GiftPackMgr.h"

namespace Game::UI {

// The main screen's daily pack button: the time left today, hidden once the day is over, and
// the daily pack screen on a tap (without leading on to the shop).
class DailyGiftEntrance : public engine::MonoBehaviour {
public:
    GiftPackKind giftPackType = GiftPackKind::DailyGift;
    engine::Ref<engine::ui::Text> LeftTimeText;

    void UpdateLeftTime(const engine::DateTime& now);
    void OnGiftPackClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GiftPackMgr::ListenerId secondListener_ = 0;
};

} // namespace Game::UI
