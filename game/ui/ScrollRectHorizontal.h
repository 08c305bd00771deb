#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

// A scroll view that also hands its drags to a child scroll view (a horizontal pager around
// vertical lists).
class ScrollRectHorizontal : public engine::ui::ScrollRect {
public:
    engine::Ref<engine::ui::ScrollRect> ChildScrollRect;

    void OnBeginDrag(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnEndDrag(engine::ui::PointerEventData& eventData) override;
};

} // namespace Game
