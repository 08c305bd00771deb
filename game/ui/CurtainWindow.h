#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "game/core/window/UIObject.h"

namespace Game::UI {

// A full-screen curtain window: ShowFrame plays its closing state and runs the
// callback when the screen is covered (CloseEnd); HideFrame plays its opening state,
// runs the callback at its end and closes the window (OpenEnd). Both ends are events
// of the animator's clips. Without an animator (or the state) the callback runs at once.
class CurtainWindow : public UIObject, public engine::IAnimationEventHandler {
public:
    static constexpr float kAnimationLength = 0.5f;

    engine::Ref<engine::Animator> anim;

    void ShowFrame(std::function<void()> onClosed);
    void HideFrame(std::function<void()> onOpened);
    void CloseEnd();
    void OpenEnd();
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

protected:
    CurtainWindow(std::string closeState, std::string openState)
        : closeState_(std::move(closeState)), openState_(std::move(openState)) {}
    CurtainWindow(const CurtainWindow& other)
        : UIObject(other), anim(other.anim), closeState_(other.closeState_), openState_(other.openState_) {}
    // Full-screen black curtain with its animator: the closing state fades it in, the
    // opening state fades it out, each ending in its event.
    void BuildCurtain(engine::GameObject& root, int sortingOrder);

private:
    // False when the animator cannot play the state.
    bool Play(const std::string& state);

    std::string closeState_;
    std::string openState_;
    std::function<void()> closeEnd_;
    std::function<void()> openEnd_;
};

} // namespace Game::UI
