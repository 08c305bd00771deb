#pragma once

#include "engine/core/GameObject.h"

namespace Game::UI {

class CheckUI;

// The layout the box and set check screens share: a dimmed window with the drag picture that the
// screen's own stage camera draws into (CheckStage), and a close button.
class CheckScreenTemplate {
public:
    // The dimmed window root; the screen component goes on it next.
    static void MakeRoot(engine::GameObject& root);
    // The screen's picture and close button.
    static void Fill(engine::GameObject& root, CheckUI& screen);
};

} // namespace Game::UI
