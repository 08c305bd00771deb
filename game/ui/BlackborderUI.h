#pragma once

#include "engine/ui/Image.h"
#include "game/ui/CurtainWindow.h"

namespace Game::UI {

// A black-border transition with its own state names.
class BlackborderUI : public CurtainWindow {
public:
    BlackborderUI() : CurtainWindow("Black border_Ani_Star", "Black border_Ani_End") {}
    BlackborderUI(const BlackborderUI& other) = default;

    engine::Ref<engine::ui::Image> frameImg;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
