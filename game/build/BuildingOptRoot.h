#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace BE {
class BuildStageRoot;
}

namespace Game {

// The build HUD's option panel: delete, rotate and push buttons for the selected brick, with
// the push button greyed out while pushing is not possible.
class BuildingOptRoot : public engine::MonoBehaviour {
public:
    static constexpr int kCountedKind = 1;
    static constexpr int kCountShown = 4;

    engine::Ref<engine::ui::Button> btnDel;
    engine::Ref<engine::ui::Button> btnRot;
    engine::Ref<engine::ui::Button> btnPush;
    engine::Ref<engine::ui::Image> pushImg;
    engine::Ref<BE::BuildStageRoot> buildStageRoot;
    int optKind = 0;
    int optValue = 0;

    // Stores kind and value; kind 1 shows delete and rotate only from a value of 4.
    void Init(int kind, int value);
    // While the panel is shown: greys the push image out and locks the push button unless pushing is possible.
    void Refresh(int ignored, bool canPush);
};

} // namespace Game
