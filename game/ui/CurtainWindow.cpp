#include "game/ui/CurtainWindow.h"

#include "game/ui/WindowBuilder.h"

namespace Game::UI {

void CurtainWindow::Awake() {
    if (anim) {
        anim->onStateEnd = [this](const std::string& state) {
            if (state == closeState_) CloseEnd();
            else if (state == openState_) OpenEnd();
        };
    }
}

void CurtainWindow::ShowFrame(std::function<void()> onClosed) {
    closeEnd_ = std::move(onClosed);
    if (!anim || !anim->Play(closeState_)) CloseEnd();
}

void CurtainWindow::HideFrame(std::function<void()> onOpened) {
    openEnd_ = std::move(onOpened);
    if (!anim || !anim->Play(openState_)) OpenEnd();
}

void CurtainWindow::CloseEnd() {
    if (auto callback = closeEnd_) callback();
}

void CurtainWindow::OpenEnd() {
    if (auto callback = openEnd_) callback();
    Close();
}

void CurtainWindow::BuildCurtain(engine::GameObject& root, int sortingOrder) {
    WindowBuilder::MakeWindowRoot(root, sortingOrder, false);
    root.AddComponent<engine::ui::Image>()->color = engine::Color::black();
    auto* group = root.AddComponent<engine::ui::CanvasGroup>();
    group->alpha = 0.0f;
    anim = root.AddComponent<CurtainAnimator>();
    anim->group = group;
    anim->states = {{closeState_, 0.5f, 0.0f, 1.0f}, {openState_, 0.5f, 1.0f, 0.0f}};
}

} // namespace Game::UI
