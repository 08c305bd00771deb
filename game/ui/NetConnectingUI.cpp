/*
 * Holds back the connecting tip: OnCreate hides it and starts a coroutine that shows it after the
 * delay, unless CloseClock or the window's end stops it first.
 */
#include "game/ui/NetConnectingUI.h"

#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

void NetConnectingUI::OnCreate(const std::any& param) {
    UIObject::OnCreate(param);
    if (tipsRoot) tipsRoot->SetActive(false);
    clock_ = StartCoroutine(Clock());
}

// Waits in whole 0.1 s steps, so a duration of 0.25 takes three waits, about 0.3 s; zero or less
// shows the tip at once. Real time keeps it running while game time is paused.
engine::Routine NetConnectingUI::Clock() {
    float clock = duration;
    while (clock > 0.0f) {
        co_await engine::WaitForSecondsRealtime(0.1);
        clock -= 0.1f;
    }
    if (tipsRoot) tipsRoot->SetActive(true);
}

void NetConnectingUI::CloseClock() {
    if (clock_) StopCoroutine(clock_);
    // Clearing the handle lets CloseClock run again, as OnUIDestroy does, without stopping the
    // same coroutine twice.
    clock_ = engine::Coroutine();
}

void NetConnectingUI::OnUIDestroy() {
    UIObject::OnUIDestroy();
    CloseClock();
}

void NetConnectingUI::BuildTemplate(engine::GameObject& root) {
    WindowBuilder::MakeWindowRoot(root, 300, false);
    auto* blocker = root.AddComponent<engine::ui::Image>();
    // Fully transparent, so the window is up but shows nothing until the tip appears.
    blocker->color = engine::Color::clear();
    auto* window = root.AddComponent<NetConnectingUI>();
    auto* tips = WindowBuilder::Panel("TipsRoot", root.transform(), {0, 0}, {600, 160}, engine::Color(0, 0, 0, 0.75f));
    WindowBuilder::Label("TipsText", tips->transform(), {0, 0}, {560, 120}, 44, "Connecting...")->color =
        engine::Color::white();
    window->tipsRoot = tips->gameObject();
}

} // namespace Game::UI
