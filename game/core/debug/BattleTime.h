#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Game {

// Development timer: shows the elapsed time while timing, the wave counter, and the
// stored dodge offsets in two input fields.
class BattleTime : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> timeTxt;
    engine::Ref<engine::ui::Text> waveTxt;
    engine::Ref<engine::ui::InputField> minInput;
    engine::Ref<engine::ui::InputField> maxInput;
    float elapsed = 0.0f;
    bool isTiming = false;

    void SetStart(bool start);
    void SetWave(int current, int total);

protected:
    void Start() override;
    void Update() override;
};

} // namespace Game
