/*
 * Copies poses between transforms, and shows or hides canvas groups through alpha and raycast
 * blocking without deactivating the object.
 */
#include "game/core/records/UITransformUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <stdexcept>

namespace Game {

namespace {

// Turns a missing component into an exception naming the object; callers run it first, so a
// failure leaves the object unchanged.
engine::ui::CanvasGroup& RequireGroup(engine::GameObject& object) {
    engine::ui::CanvasGroup* group = object.GetComponent<engine::ui::CanvasGroup>();
    if (!group) throw std::invalid_argument("no canvas group on " + object.name);
    return *group;
}

} // namespace

void UITransformUtil::CopyWorldTransform(const engine::Transform& source, engine::Transform& target) {
    target.SetPosition(source.position());
    target.SetRotation(source.rotation());
    target.SetLocalScale(source.localScale());
}

void UITransformUtil::ShowGroup(engine::GameObject& object) {
    engine::ui::CanvasGroup& group = RequireGroup(object);
    group.alpha = 1.0f;
    group.blocksRaycasts = true;
}

void UITransformUtil::HideGroup(engine::GameObject& object) {
    engine::ui::CanvasGroup& group = RequireGroup(object);
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    // ShowGroup does not undo this move, so a group shown again keeps the sibling place it has by
    // then.
    object.transform()->SetAsFirstSibling();
}

} // namespace Game
