#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/shop/GiftPackKind.h"
#include "game/shop/GiftPackMgr.h"

namespace Game::UI {

// The main screen's master-path or three-choose-one button: counts down to the end of the
// offer, opens its screen and shows the free-pack red dot. A master-path entrance whose day
// runs out hands out the free last pack, hides and stops listening until it is shown again.
class GiftPackEntrance : public engine::MonoBehaviour {
public:
    GiftPackKind giftPackType = GiftPackKind::MasterPath;
    engine::Ref<engine::ui::Text> LeftTimeText;
    engine::Ref<engine::GameObject> RedPointObj;
    engine::DateTime endTime;

    // Each second: the time left, or at its end the final free pack (master path) and hiding.
    void UpdateLeftTime(const engine::DateTime& now);
    // Opens the offer's screen from its entrance.
    void OnGiftPackClick();
    // The red dot shows a free next master-path pack.
    void RefreshRedPointActive();

protected:
    void Awake() override;
    void Start() override;
    // Shown again by the main screen, a hidden entrance listens again.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();
    GiftPackMgr::ListenerId secondListener_ = 0;
    bool started_ = false;
};

} // namespace Game::UI
