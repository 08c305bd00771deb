/*
 * Flies a cost icon from its current place to a burst point and on to a target, then reports its
 * arrival and removes itself. BuildTemplate stacks both pictures at the same spot, and Init shows
 * the one that fits the item type and starts the flight. OnArrive ends it.
 */
#include "game/ui/CostItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/content/ResourceMgr.h"
#include "game/core/audio/SoundEffectManager.h"
#include "game/core/window/WindowBuilder.h"

namespace Game {

void CostItemUI::Init(ItemType type, const engine::Vector3& burstPoint, engine::Transform* target,
                      std::function<void()> endCall) {
    kind = type;
    onEnd = std::move(endCall);
    if (powerObj) powerObj->SetActive(type == ItemType::POWER);
    if (wTaskScoreObj) wTaskScoreObj->SetActive(type != ItemType::POWER);
    // The target's position is read once, so the icon does not follow a target that moves later.
    // Without a target the stored position is used, which is zero unless it was set before.
    if (target) targetPosition = target->position();
    // The two legs run one after the other, 0.25 s out and 0.8 s to the target, so arrival comes
    // after 1.05 s.
    auto flight = engine::tween::MakeSequence();
    auto burst = engine::tween::Move(transform(), burstPoint, 0.25f);
    burst->SetEase(engine::tween::Ease::OutCubic);
    flight->Append(burst);
    auto leg = engine::tween::Move(transform(), targetPosition, 0.8f);
    leg->SetEase(engine::tween::Ease::Linear);
    flight->Append(leg);
    flight->OnComplete([this] { OnArrive(); });
}

void CostItemUI::OnArrive() {
    if (kind == ItemType::POWER)
        if (auto* sounds = SoundEffectManager::Instance())
            sounds->Item("UI").Play("item_appear_" + std::to_string(engine::Random::Range(1, 6)));
    // Runs before the icon is destroyed, because the callback is stored in this component.
    if (onEnd) onEnd();
    ResourceMgr::DestroyTracked(gameObject());
}

void CostItemUI::BuildTemplate(engine::GameObject& root) {
    using UI::WindowBuilder;
    root.AddComponent<engine::RectTransform>()->SetSizeDelta({80, 80});
    root.layer = 5;
    auto* icon = root.AddComponent<CostItemUI>();
    auto* power =
        WindowBuilder::Panel("Power", root.transform(), {0, 0}, {80, 80}, engine::Color(0.5f, 0.85f, 0.3f, 1));
    auto* score =
        WindowBuilder::Panel("WeekTaskScore", root.transform(), {0, 0}, {80, 80}, engine::Color(0.25f, 0.6f, 0.6f, 1));
    // The icons fly over other controls and must not catch their clicks.
    power->raycastTarget = score->raycastTarget = false;
    icon->powerObj = power->gameObject();
    icon->wTaskScoreObj = score->gameObject();
}

} // namespace Game
