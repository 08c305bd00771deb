/*
 * Runs the engine's own drag handling first, then passes the same event to ChildScrollRect if one
 * is set. Begin, drag and end are all forwarded, so the child gets complete drags.
 */
#include "game/ui/ScrollRectHorizontal.h"

namespace Game {

void ScrollRectHorizontal::OnBeginDrag(engine::ui::PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    if (ChildScrollRect) ChildScrollRect->OnBeginDrag(eventData);
}

void ScrollRectHorizontal::OnDrag(engine::ui::PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    if (ChildScrollRect) ChildScrollRect->OnDrag(eventData);
}

void ScrollRectHorizontal::OnEndDrag(engine::ui::PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    if (ChildScrollRect) ChildScrollRect->OnEndDrag(eventData);
}

} // namespace Game
