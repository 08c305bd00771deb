#include "game/build/ViewInputRule.h"

#include "engine/core/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace Game {

namespace {

bool FirstTouchOverUI() {
    return engine::Input::touchCount() > 0 &&
           engine::ui::EventSystem::current().IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId);
}

} // namespace

bool ViewInputRule::AcceptsPointer() {
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        return engine::Input::touchCount() > 0 && !FirstTouchOverUI();
    // A desktop window feeds the mouse and, on a touch screen, fingers.
    return !engine::ui::EventSystem::current().IsPointerOverGameObject(-1) && !FirstTouchOverUI();
}

} // namespace Game
