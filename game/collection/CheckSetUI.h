#pragma once

#include "game/collection/CheckUI.h"

namespace Game::UI {

// The set check screen "CheckSetUI": a set's model rebuilt from its bricks with its progress,
// its versions selectable.
class CheckSetUI : public CheckUI {
public:
    static constexpr const char* kCameraName = "CheckSetUICamera";

    std::vector<engine::Ref<engine::GameObject>> rootList;

    // The set id (the open parameter): its model with its stage record, version 0 shown.
    void OnCreate(const std::any& param) override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
