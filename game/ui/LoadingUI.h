#pragma once

#include "game/core/window/UIObject.h"

namespace Game {

// The loading screen: reports isEnd once it has been shown for `time` seconds, so a
// scene switch keeps it up at least that long. Opened by name, it blocks input.
class LoadingUI : public UIObject {
public:
    float time = 2.0f;
    bool isEnd = false;

    void Update() override;
    static void BuildTemplate(engine::GameObject& root);

private:
    float elapsed_ = 0.0f;
};

} // namespace Game
