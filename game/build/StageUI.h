#pragma once

#include "engine/ui/ScrollRect.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// Window of the older stage scene: a scroll view over the stage list.
class StageUI : public UIObject {
public:
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Transform> stageRoot;

    void OnCreate() override {}
};

} // namespace Game::UI
