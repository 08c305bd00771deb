#pragma once

#include "game/ui/CurtainWindow.h"

namespace Game {

// The scene-switch curtain owned by the boot component.
class SwitchUI : public UI::CurtainWindow {
public:
    SwitchUI() : CurtainWindow("Cutscene_Close", "Cutscene_Open") {}
    SwitchUI(const SwitchUI& other) = default;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
