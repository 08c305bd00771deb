#pragma once

#include <functional>
#include <string>

#include "game/ui/CurtainAnimator.h"
#include "game/ui/UIObject.h"

namespace Game::UI {

// A full-screen curtain window: ShowFrame plays its closing state and runs the
// callback when the screen is covered (CloseEnd); HideFrame plays its opening state,
// runs the callback at its end and closes the window (OpenEnd).
class CurtainWindow : public UIObject {
public:
    engine::Ref<CurtainAnimator> anim;

    void ShowFrame(std::function<void()> onClosed);
    void HideFrame(std::function<void()> onOpened);
    void CloseEnd();
    void OpenEnd();

protected:
    CurtainWindow(std::string closeState, std::string openState)
        : closeState_(std::move(closeState)), openState_(std::move(openState)) {}
    CurtainWindow(const CurtainWindow& other)
        : UIObject(other), anim(other.anim), closeState_(other.closeState_), openState_(other.openState_) {}
    void Awake() override;
    // Full-screen black curtain with its animator and the two states.
    void BuildCurtain(engine::GameObject& root, int sortingOrder);

private:
    std::string closeState_;
    std::string openState_;
    std::function<void()> closeEnd_;
    std::function<void()> openEnd_;
};

} // namespace Game::UI
