/*
 * Covers and uncovers the screen with a black fade and runs a callback at the end of each half.
 * ShowFrame and HideFrame store their callback and start a state, whose clip event comes back
 * through OnAnimationEvent to CloseEnd or OpenEnd.
 */
#include "game/ui/CurtainWindow.h"

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/window/WindowBuilder.h"

namespace Game::UI {

bool CurtainWindow::Play(const std::string& state) {
    if (!anim || !anim->HasState(state)) return false;
    anim->Play(state);
    return true;
}

void CurtainWindow::ShowFrame(std::function<void()> onClosed) {
    // Stored before playing, since CloseEnd runs straight away when the state cannot be played.
    closeEnd_ = std::move(onClosed);
    if (!Play(closeState_)) CloseEnd();
}

void CurtainWindow::HideFrame(std::function<void()> onOpened) {
    openEnd_ = std::move(onOpened);
    if (!Play(openState_)) OpenEnd();
}

void CurtainWindow::CloseEnd() {
    // Calls a copy, so a callback that starts ShowFrame again can replace closeEnd_ without
    // destroying the function being run.
    if (auto callback = closeEnd_) callback();
}

void CurtainWindow::OpenEnd() {
    if (auto callback = openEnd_) callback();
    // The window closes after the callback, so the callback still finds it open.
    Close();
}

// The names must match the events that BuildCurtain gives its clips; false reports an event that
// is not the curtain's.
bool CurtainWindow::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "CloseEnd")
        CloseEnd();
    else if (event.functionName == "OpenEnd")
        OpenEnd();
    else
        return false;
    return true;
}

void CurtainWindow::BuildCurtain(engine::GameObject& root, int sortingOrder) {
    WindowBuilder::MakeWindowRoot(root, sortingOrder, false);
    root.AddComponent<engine::ui::Image>()->color = engine::Color::black();
    // Starts transparent, so the curtain stays unseen until the closing state raises its alpha
    // from 0 to 1.
    root.AddComponent<engine::ui::CanvasGroup>()->alpha = 0.0f;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = closeState_ + "|" + openState_;
    controller->states = {WindowBuilder::FadeState(closeState_, 0.0f, 1.0f, kAnimationLength, "CloseEnd"),
                          WindowBuilder::FadeState(openState_, 1.0f, 0.0f, kAnimationLength, "OpenEnd")};
    anim = root.AddComponent<engine::Animator>();
    anim->runtimeAnimatorController = std::move(controller);
}

} // namespace Game::UI
