/*
 * Flies one badge of the card choice to its slot, or puts it there at once. Build makes the
 * object, and SetBadgeRootInfo must store the target before StartFly or SetPosDirect runs, since
 * both read targetPos and targetSlot. Both routes end with the badge active, on targetPos and
 * turned like its slot.
 */
#include "game/activities/BadgeRootInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "game/activities/ActivityScreens.h"
#include "game/content/ResourceMgr.h"
#include "game/core/window/WindowBuilder.h"

#include <algorithm>

namespace Game {

void BadgeRootInfo::SetBadgeRootInfo(std::int32_t type, const engine::Vector3& slotPosition, engine::GameObject* slot) {
    targetPos = slotPosition;
    targetSlot = slot;
    if (badgeRootTrans)
        ResourceMgr::InstantiateShared(engine::Format("Prefabs/Badge/TypeBadge0{0}", type), badgeRootTrans.get());
}

void BadgeRootInfo::StartFly(int index, float step, float after) {
    StartCoroutine(Fly(after + static_cast<float>(index) * step));
}

engine::Routine BadgeRootInfo::Fly(float delay) {
    co_await engine::WaitForSeconds(delay);
    gameObject()->SetActive(true);
    ActivityScreens::PlaySound("CardAppear");
    co_await MoveTo(transform(), targetPos, 0.0f, kFlySeconds);
    if (targetSlot) transform()->SetRotation(targetSlot->transform()->rotation());
}

engine::Routine BadgeRootInfo::MoveTo(engine::Transform* moved, engine::Vector3 target, float delay, float seconds) {
    co_await engine::WaitForSeconds(delay);
    // The start is read after the delay, so a move made while waiting is taken into account.
    const engine::Vector3 from = moved->localPosition();
    for (float elapsed = 0.0f; elapsed < seconds;) {
        co_await engine::WaitForSeconds(0.0f);
        elapsed += engine::Time::deltaTime();
        // Clamping keeps a long last frame from overshooting; with zero seconds the loop is
        // skipped, so nothing divides by zero.
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        moved->SetLocalPosition(from + (target - from) * t);
    }
    moved->SetLocalPosition(target);
}

void BadgeRootInfo::SetPosDirect() {
    gameObject()->SetActive(true);
    // Starts the state at its end, so the badge doesn't play its entrance.
    if (auto* animator = GetComponent<engine::Animator>(); animator && animator->HasState("BadgeStart"))
        animator->Play("BadgeStart", 0, 1.0f);
    transform()->SetLocalPosition(targetPos);
    if (targetSlot) transform()->SetRotation(targetSlot->transform()->rotation());
}

BadgeRootInfo* BadgeRootInfo::Build(engine::Transform* parent) {
    auto* root = UI::WindowBuilder::Panel("BadgeRoot", parent, {0, 0}, {90, 90}, engine::Color::yellow());
    auto* badge = root->gameObject()->AddComponent<BadgeRootInfo>();
    root->gameObject()->AddComponent<engine::Animator>();
    badge->badgeRootTrans = root->transform();
    return badge;
}

} // namespace Game
