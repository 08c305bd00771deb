#pragma once

#include "game/collection/CheckUI.h"

namespace Game::UI {

// The set box check screen "CheckBoxUI": the current set's box, turned by drag.
class CheckBoxUI : public CheckUI {
public:
    static constexpr const char* kCameraName = "CheckBoxUICamera";

    // The set id (the open parameter): its box under the model root on the check layer.
    void OnCreate(const std::any& param) override;

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
