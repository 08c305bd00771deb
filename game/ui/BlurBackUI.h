#pragma once

#include "game/core/window/UIObject.h"

namespace engine {
class GameObject;
}

namespace Game {

// A window that opens, when created, the window named by its open parameter (behind it: the
// blur of its template).
class BlurBackUI : public UIObject {
public:
    void OnCreate(const std::any& param) override;
    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game
