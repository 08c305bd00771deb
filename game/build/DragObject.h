#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventInterfaces.h"
#include "game/build/BrickKind.h"

namespace Game {

// A brick poured out of a pack in the sorting mode: it falls, can be picked and dragged over the
// boxes (kept within reach of its pack), and drops again on release.
class DragObject : public engine::MonoBehaviour,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IPointerUpHandler {
public:
    static constexpr float kDropImpulse = 10.0f;
    static constexpr float kDragHeight = 4.0f;
    static constexpr float kFollow = 0.1f;

    BrickKind keyName; // the kind of the box it belongs in
    engine::Ref<engine::Rigidbody> rb;

    // Puts it at `point` and pushes it down, as a fresh pour.
    void DropAt(const engine::Vector3& point);
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void Tumble();

    engine::Vector3 screenPoint_{0.0f};
};

} // namespace Game
