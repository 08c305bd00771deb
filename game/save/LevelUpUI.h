#pragma once

#include "engine/ui/Text.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// A level-up window shell with four texts; nothing opens it.
class LevelUpUI : public UIObject {
public:
    engine::Ref<engine::ui::Text> betTxt;
    engine::Ref<engine::ui::Text> powerTxt;
    engine::Ref<engine::ui::Text> goldTxt;
    engine::Ref<engine::ui::Text> levelTxt;

    void OnCreate(const std::any&) override {}
};

} // namespace Game::UI
