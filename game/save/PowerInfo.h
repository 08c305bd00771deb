#pragma once

#include <any>
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/types/GameEventId.h"

namespace Game::UI {

// The main screen's energy counter: amount over cap and the time to the next point,
// refreshed once per second of frame time.
class PowerInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> powerHaveTxt;
    engine::Ref<engine::ui::Text> powerRecoverTimeTxt;
    std::int32_t shownRecoverSeconds = 0;
    bool isFull = false;
    float tickAccumulator = 0.0f;

    void InitPlayerPower();
    void SetPowerRecoverTimeTxtActive();
    void RefreshCount();
    void DoHavePowerAni();
    void UpdateRecoverTime();
    void OnEvent(GameEventId id, const std::any& arg);

protected:
    void Update() override;
};

} // namespace Game::UI
