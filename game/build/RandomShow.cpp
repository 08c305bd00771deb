/*
 * Turns a tap outside the UI into showing one random child. Start collects and hides the children;
 * Update remembers where a press began and calls ShowRandomChild when the release is close enough.
 */
#include "game/build/RandomShow.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace Game {

void RandomShow::Start() {
    for (engine::Transform* child : transform()->children()) {
        children.push_back(child->gameObject());
        child->gameObject()->SetActive(false);
    }
    // Bounds the random index later, so it must match the list.
    childCount = static_cast<int>(children.size());
}

void RandomShow::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        // A press that begins on UI clears the flag, so its release is ignored wherever it
        // happens.
        pressed_ = !engine::ui::EventSystem::current().IsPointerOverGameObject();
        if (!pressed_) {
            engine::Debug::Log("点击到UI");
            return;
        }
        pressPosition = engine::Input::mousePosition();
    }
    if (!engine::Input::GetMouseButtonUp(0) || !pressed_) return;
    pressed_ = false;
    releasePosition = engine::Input::mousePosition();
    if (glm::distance(releasePosition, pressPosition) > kTapSlop) return;
    ShowRandomChild();
}

void RandomShow::ShowRandomChild() {
    if (children.empty()) return;
    for (const auto& child : children)
        if (child) child->SetActive(false);
    const auto& chosen = children[static_cast<std::size_t>(engine::Random::Range(0, childCount))];
    if (chosen) chosen->SetActive(true);
}

} // namespace Game
