#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/types/CurrencyType.h"

namespace Game {

// A temporary counter of the fly-in window: the icon the rewards fly to and the
// amount shown so far.
class CurrencyRoot : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Image> coinImage;
    engine::Ref<engine::ui::Text> valueText;
    CurrencyType type = CurrencyType::Undefine;
    float value = 0.0f;
    int count = 0;

    void ShowValue(float shown);
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
