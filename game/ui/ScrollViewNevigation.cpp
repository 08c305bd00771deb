/*
 * Works out the normalised scroll position that brings an item to the middle of the viewport and
 * tweens the view there. Nevigate checks the references, gets its target from CentredPosition and
 * lets the tween write the position back. Nothing here calls Init, so the owner must do so unless
 * the template set all three references.
 */
#include "game/ui/ScrollViewNevigation.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

namespace {

// The world point at the middle of a rect.
engine::Vector3 Centre(const engine::RectTransform& rect) {
    // localPosition is where the pivot sits, so the middle is offset from it: a 200 x 100 rect
    // with pivot (0, 1) has its middle at (+100, -50) from there.
    const engine::Vector2 pivot = rect.pivot();
    const engine::Vector2 size = rect.rect().size();
    const engine::Vector3 local =
        rect.localPosition() + engine::Vector3((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f);
    const engine::Transform* parent = rect.parent();
    return parent ? parent->TransformPoint(local) : local;
}

} // namespace

void ScrollViewNevigation::Init() {
    if (!scrollView) scrollView = GetComponent<engine::ui::ScrollRect>();
    auto rectAt = [this](const char* path) {
        engine::Transform* found = transform()->Find(path);
        return found && found->isRect() ? static_cast<engine::RectTransform*>(found) : nullptr;
    };
    if (!viewport) viewport = rectAt("Viewport");
    if (!content) content = rectAt("Viewport/Content");
}

// Centres are compared in the scroll view's own space (scale included), where content and
// viewport sizes are measured.
engine::Vector2 ScrollViewNevigation::CentredPosition(const engine::RectTransform& item) const {
    // The three references are used unchecked here, so a direct caller must have them set.
    const engine::Transform* space = scrollView->transform();
    const engine::Vector3 itemCentre = space->InverseTransformPoint(Centre(item));
    const engine::Vector3 viewCentre = space->InverseTransformPoint(Centre(*viewport));
    const engine::Vector2 room = content->rect().size() - viewport->rect().size();
    engine::Vector2 position = scrollView->normalizedPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (room[axis] <= 0.0f) continue;
        // With 1000 of content in a 400 viewport, room is 600; an item 150 above the view's middle
        // moves a position of 0.5 to 0.5 + 150 / 600 = 0.75. The clamp keeps items near an end
        // from scrolling past it.
        position[axis] = std::clamp(position[axis] - (viewCentre[axis] - itemCentre[axis]) / room[axis], 0.0f, 1.0f);
    }
    return position;
}

void ScrollViewNevigation::Nevigate(engine::RectTransform* item) {
    if (!item || !scrollView || !viewport || !content) return;
    const engine::Vector2 target = CentredPosition(*item);
    engine::Debug::Log(engine::Format("newNormalizedPosition ({0:F2}, {1:F2})", target.x, target.y));
    // The callbacks hold these references and test them, since the view or the item may be
    // destroyed before the tween ends.
    engine::Ref<engine::ui::ScrollRect> view = scrollView;
    engine::Ref<engine::RectTransform> pulsed = item;
    auto scroll =
        engine::tween::To<engine::Vector2>([view] { return view ? view->normalizedPosition() : engine::Vector2(0.0f); },
                                           [view](const engine::Vector2& at) {
                                               if (view) view->SetNormalizedPosition(at);
                                           },
                                           target, 0.8f);
    scroll->SetTarget(scrollView.get());
    scroll->OnComplete([pulsed] {
        if (!pulsed || pulsed->childCount() == 0) return;
        engine::tween::Scale(pulsed->GetChild(0), 1.1f, 0.2f)->SetLoops(2, engine::tween::LoopType::Yoyo);
    });
}

} // namespace Game
