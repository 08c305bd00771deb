#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class GameObject;
}

namespace Game {

// Passes a click on to another object (the one under an overlay, say): its click handlers
// run with the same event data, then funcOnExecute.
class UIPassEvent : public engine::MonoBehaviour, public engine::ui::IPointerClickHandler {
public:
    std::function<void()> funcOnExecute;

    void SetExecuteObj(engine::GameObject* target) { target_ = target; }
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    // For each UI object under the pointer that is the target: funcOnExecute, then `handler` on it.
    void PassEvent(engine::ui::PointerEventData& eventData, const std::function<void(engine::GameObject&)>& handler);

private:
    engine::Ref<engine::GameObject> target_;
};

} // namespace Game
