#pragma once

#include "engine/core/GameObject.h"

namespace Game::UI {

class CheckUI;

// The layout the box and set check screens share: a dimmed window whose model root stands in
// front of the drag picture, drawn by the UI camera, and a close button.
class CheckScreenTemplate {
public:
    static constexpr float kModelScale = 60.0f; // canvas pixels per stud

    // The dimmed window root; the screen component goes on it next.
    static void MakeRoot(engine::GameObject& root);
    // The screen's picture, tilt target, model root and close button.
    static void Fill(engine::GameObject& root, CheckUI& screen);
};

} // namespace Game::UI
