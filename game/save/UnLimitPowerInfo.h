#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// The main screen's countdown of unlimited energy; when it runs out the main screen goes
// back to the energy counter.
class UnLimitPowerInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> unLimitPowerLeftTimeTxt;
    float tickAccumulator = 0.0f;
    bool isActive = false;
    engine::DateTime endTime = engine::DateTime::MinValue;
    engine::Ref<UIObject> mainScreen;
    std::string leftTimeText;

    void InitPlayerPower();
    void RefreshLeftTime();

protected:
    void Update() override;
};

} // namespace Game::UI
