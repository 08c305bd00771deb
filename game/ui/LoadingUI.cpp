/*
 * Adds up scaled frame time and sets isEnd once `time` is reached. Update does nothing after that
 * and does not close the window; whoever reads isEnd must act on it.
 */
#include "game/ui/LoadingUI.h"

#include "engine/core/Time.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void LoadingUI::Update() {
    if (isEnd) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= time) isEnd = true;
}

void LoadingUI::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, 400, false);
    root.AddComponent<engine::ui::Image>()->color = engine::Color(0.12f, 0.14f, 0.2f, 1.0f);
    root.AddComponent<LoadingUI>();
    UI::WindowBuilder::Label("LoadingText", root.transform(), {0, -600}, {800, 100}, 48, "Loading...")->color =
        engine::Color::white();
}

} // namespace Game
