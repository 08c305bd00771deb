/*
 * Counts bricks that fall into a sorting box and sends the box away when its count reaches the
 * maximum. The trigger compares kinds: a match is counted and parented to the box, another kind is
 * dropped again at the pour point after a pause. Awake copies a child's material so that SetEmpty
 * can restore it after the empty look.
 */
#include "game/build/TileBox.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "game/build/BoxRoot.h"
#include "game/build/DragObject.h"

namespace Game {

void TileBox::Awake() {
    const auto renderers = gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    for (engine::Renderer* renderer : renderers) {
        // Renderers on the box's own object are passed over; the look comes from a child.
        if (renderer->gameObject() == gameObject() || !renderer->sharedMaterial()) continue;
        ownMaterial_ = std::make_shared<engine::Material>(*renderer->sharedMaterial());
        break;
    }
}

void TileBox::ShowCount() {
    if (countTxt) countTxt->text = engine::Format("{0}/{1}", count, maxCount);
}

void TileBox::AddMaxCount() {
    ++maxCount;
    ShowCount();
}

void TileBox::AddCount() {
    ++count;
    ShowCount();
    // leaving_ lets the exit start once: a brick arriving during the delay still raises the count
    // but adds no second tween.
    if (count < maxCount || leaving_) return;
    leaving_ = true;
    // The tween ends about two seconds later, one of delay and one of travel, so it holds a
    // checked reference instead of a bare this. The box gives up its slots in boxRoot before it is
    // destroyed.
    engine::Ref<TileBox> self = this;
    engine::tween::LocalMoveAxis(transform(), 1, kLeaveHeight, kLeaveTime)->SetDelay(kLeaveDelay).OnComplete([self] {
        if (!self) return;
        if (self->boxRoot) self->boxRoot->RemoveBox(*self);
        engine::Object::Destroy(self->gameObject());
    });
}

void TileBox::SetEmpty(bool empty) {
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->gameObject() == gameObject()) continue;
        renderer->SetSharedMaterial(empty ? emptyMat.get() : ownMaterial_.get());
        break;
    }
    if (uiRoot) uiRoot->SetActive(!empty);
}

void TileBox::OnTriggerEnter(engine::Collider* other) {
    auto* brick = other ? other->GetComponentInParent<DragObject>() : nullptr;
    // A brick has several colliders: the first to enter counts it, the others find it in here.
    if (!brick || brick->transform()->parent() == transform()) return;
    if (brick->keyName == keyName) {
        AddCount();
        // As a child, the brick rises with the box and goes when the box is destroyed.
        brick->transform()->SetParent(transform());
        return;
    }
    StartCoroutine(ThrowBack(brick->gameObject()));
}

// The brick may be destroyed during the wait, so its reference is tested again before the drop.
engine::Routine TileBox::ThrowBack(engine::Ref<engine::GameObject> brick) {
    co_await engine::WaitForSeconds(kReturnDelay);
    auto* drag = brick ? brick->GetComponent<DragObject>() : nullptr;
    if (drag && boxRoot && boxRoot->packRoot) drag->DropAt(boxRoot->packRoot->position());
}

} // namespace Game
