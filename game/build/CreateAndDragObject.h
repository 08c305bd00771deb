#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"

namespace Game {

class BuildRoot;

// An icon of the mini-build's bar: dragged more than 100 pixels upwards it creates a cube group
// where the pointer meets the ground; shorter drags pass on to what lies behind (a scrolling list).
class CreateAndDragObject : public engine::MonoBehaviour,
                            public engine::ui::IPointerDownHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler {
public:
    static constexpr float kPullDistance = 100.0f;

    engine::Ref<engine::GameObject> groupTemplate;
    engine::Ref<engine::ui::Image> image;
    engine::Vector2 pressPos{0.0f};

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Runs the handler on every UI object under the pointer but the one the event hit.
    template <class Handler, class Call>
    void PassEvent(const engine::ui::PointerEventData& eventData, Call call);

    engine::Ref<engine::Camera> camera_;
    engine::Ref<BuildRoot> buildRoot_;
};

} // namespace Game
