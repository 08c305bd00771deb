/*
 * Builds a tray icon from a brick model and keeps its counter of placed bricks. RegisterTemplate
 * supplies the empty icon, and Init expects a Building already under modelRoot, which it turns
 * into a still picture, poses and fits to the cell. Add and Cost then move the remaining number,
 * and ShowCount draws it, or the tick takes its place when nothing is left.
 */
#include "game/build/TilesIcon.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/build/BrickFactory.h"
#include "game/build/Building.h"

#include <algorithm>

namespace BE {

namespace {

// Extra factor for models flagged Large, applied to their pose before FitModel measures them.
constexpr float kLargeScale = 0.5f;
// The box an icon's brick model is shrunk into (icon units), so that long bricks and large plates
// stay clear of the neighbouring icons and of the counter below.
const engine::Vector3 kModelCell(2.2f, 1.4f, 1.6f);
// The counter stands below the cell and just before it, so no model of the row is drawn over it.
constexpr float kCounterDrop = 1.2f;
constexpr float kCounterFront = 0.1f;

// Whether `object` is active as far up as `root` (the tray above may be hidden while the icon is made).
bool ActiveUpTo(const engine::GameObject& object, const engine::Transform& root) {
    // Stops at root and tests root itself last, so a hidden parent above it has no say. Asking for
    // activity in the whole hierarchy would make every model in a hidden tray look empty.
    for (const engine::Transform* at = object.transform(); at && at != &root; at = at->parent())
        if (!at->gameObject()->activeSelf()) return false;
    return root.gameObject()->activeSelf();
}

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.layer = layer;
    for (engine::Transform* child : object.transform()->children()) SetLayerRecursively(*child->gameObject(), layer);
}

} // namespace

void TilesIcon::RegisterTemplate() {
    // Makes repeated calls harmless: the first registration stays.
    if (engine::Resources::HasTemplate(kTemplatePath)) return;
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        auto* icon = root.AddComponent<TilesIcon>();
        icon->modelRoot = engine::GameObject::Create("modelRoot", root.transform())->transform();
        engine::GameObject* ok = engine::GameObject::Create("okIcon", root.transform());
        ok->AddComponent<engine::TextMesh>()->text = "OK";
        ok->SetActive(false);
        icon->okIcon = ok;
        engine::GameObject* count = engine::GameObject::Create("countTxt", root.transform());
        // With the present cell this is y -1.2 and z -0.9: half a unit under the cell's lower edge
        // at -0.7, and 0.1 in front of its face at -0.8.
        count->transform()->SetLocalPosition({0.0f, -kCounterDrop, -kModelCell.z / 2.0f - kCounterFront});
        icon->countTxt = count->AddComponent<engine::TextMesh>();
        icon->countTxt->anchor = engine::TextMeshAnchor::MiddleCenter;
    });
}

void TilesIcon::Init(const Building& target) {
    // Taken before the early returns, so the icon knows its record even when it has no model to
    // show.
    BuildData = target.buildData;
    if (!modelRoot) return;
    auto* model = modelRoot->gameObject()->GetComponentInChildren<Building>(true);
    if (!model) return;
    // The model is only a picture here, so neither its Building nor its build animation may keep
    // running.
    model->SetEnabled(false);
    if (model->buildAnim) model->buildAnim->SetEnabled(false);
    // If the colour can't be applied, Init ends here: pose, layer, name and fit are all left
    // undone.
    if (!Game::BrickFactory::ApplyMaterial(*model->gameObject(), target.matID)) return;
    model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    // Covers the whole icon, counter and tick included, so it has to run after the model is in
    // place.
    SetLayerRecursively(*gameObject(), engine::LayerMask::NameToLayer("UI"));
    // An icon is a picture in the tray's row: it throws no shadow on its counter or its neighbours.
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
    }
    // modelPoint holds the icon pose. Its offset is taken off the renderer's parent, while its
    // rotation and scale go to goCenter.
    if (model->modelPoint && model->goCenter) {
        const engine::Transform* point = model->modelPoint->transform();
        engine::Transform* centre = model->goCenter->transform();
        if (engine::MeshRenderer* renderer = Game::BrickFactory::FirstRenderer(*model->gameObject()))
            if (engine::Transform* holder = renderer->transform()->parent())
                holder->SetLocalPosition(holder->localPosition() - point->localPosition());
        centre->SetLocalEulerAngles(point->localEulerAngles());
        const engine::Vector3 scale = point->localScale() * (model->Large ? kLargeScale : 1.0f);
        // The x axis is mirrored. A Large model with a point scale of 1 gets (-0.5, 0.5, 0.5).
        centre->SetLocalScale({-scale.x, scale.y, scale.z});
    }
    gameObject()->name = target.BricksID;
    // Comes last because it measures the model as posed; a later change of pose would make the fit
    // stale.
    FitModel();
}

// Measures the visible renderers in modelRoot's local space, then scales and shifts modelRoot so
// that the box's centre lands on the icon's origin. Without a visible renderer modelRoot is left
// alone.
void TilesIcon::FitModel() {
    engine::Bounds box;
    bool any = false;
    for (const engine::Renderer* renderer : modelRoot->gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!renderer->enabled() || !ActiveUpTo(*renderer->gameObject(), *modelRoot)) continue;
        const engine::Bounds world = renderer->bounds();
        // The bits of corner pick the signs: 5 gives (+1, -1, +1). All eight corners are converted
        // because a world box may lie turned in modelRoot's space, where two opposite corners
        // wouldn't bound it.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                       (corner & 4) ? 1.0f : -1.0f);
            const engine::Vector3 at = modelRoot->InverseTransformPoint(world.center + sign * world.extents);
            if (any) {
                box.Encapsulate(at);
            } else {
                // The first corner starts the box; growing it from a default box could wrongly
                // take in the origin.
                box = engine::Bounds(at, engine::Vector3(0.0f));
                any = true;
            }
        }
    }
    if (!any) return;
    // A flat model has a side of zero; the floor keeps the divisions below finite.
    const engine::Vector3 size = glm::max(box.size(), engine::Vector3(1e-4f));
    // One factor for all axes keeps the proportions, and the 1 stops small bricks from being
    // enlarged. From a root scale of 1, a size of (4.4, 1, 1) gives 0.5, and a centre at x 1 then
    // moves the root by -0.5.
    const float scale = std::min({1.0f, kModelCell.x / size.x, kModelCell.y / size.y, kModelCell.z / size.z});
    modelRoot->SetLocalScale(modelRoot->localScale() * scale);
    modelRoot->SetLocalPosition(modelRoot->localPosition() - box.center * scale);
}

void TilesIcon::ShowCount() {
    if (countTxt) {
        // Shows placed over total: a total of 5 with 3 remaining reads "2/5".
        countTxt->text = engine::Format("{0}/{1}", total - remaining, total);
        countTxt->gameObject()->SetActive(true);
    }
    if (okIcon) okIcon->SetActive(false);
}

void TilesIcon::Add() {
    remaining += 1;
    // The total grows only when remaining passes it. Three adds read "0/3"; after one Cost reads
    // "1/3", another Add returns to "0/3" and not "1/4".
    total = std::max(total, remaining);
    ShowCount();
}

void TilesIcon::Cost() {
    remaining -= 1;
    if (remaining > 0) {
        ShowCount();
        return;
    }
    // Clamped, so extra calls can't push the number below zero and spoil a later Add.
    remaining = 0;
    if (okIcon) okIcon->SetActive(true);
    if (countTxt) countTxt->gameObject()->SetActive(false);
}

void TilesIcon::Close() {
    remaining = 0;
    gameObject()->SetActive(false);
}

// A call made during a turn ends at once, so a new turn can't start from a half-turned pose. The
// angle is about the target's own y axis: for 90 degrees in 0.3 seconds, the pose at 0.15 is 45
// degrees on.
engine::Routine TilesIcon::RotateRoutine(engine::Ref<engine::Transform> target, float angle) {
    if (!target || isRotating_) co_return;
    isRotating_ = true;
    const engine::Quaternion from = target->localRotation();
    const engine::Quaternion to = from * engine::QuaternionUtil::Euler(0.0f, angle, 0.0f);
    // The target is tested each frame since it may be destroyed between frames; the flag is still
    // cleared afterwards.
    for (float time = 0.0f; time < _rotateTime && target; time += engine::Time::deltaTime()) {
        target->SetLocalRotation(glm::slerp(from, to, time / _rotateTime));
        co_await engine::NextFrame();
    }
    // The last frame rarely falls exactly on the end time, so the final pose is set outright.
    if (target) target->SetLocalRotation(to);
    isRotating_ = false;
}

} // namespace BE
