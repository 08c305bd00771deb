/*
 * Flies one copy of a template from start to end. The Collect methods store their template in
 * currentTemplate through CollectWith, and BoomToCollect copies it at once, so flights can
 * overlap: each has its own copy, duration and callback.
 */
#include "game/ui/UICardCollect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

namespace Game {

void UICardCollect::CollectWith(const engine::Ref<engine::GameObject>& chosen, const engine::Vector3& start,
                                const engine::Vector3& end, Callback finish) {
    currentTemplate = chosen;
    BoomToCollect(start, end, std::move(finish));
}

void UICardCollect::CollectGold(const engine::Vector3& start, const engine::Vector3& end, Callback finish) {
    CollectWith(goldTemplate, start, end, std::move(finish));
}

void UICardCollect::CollectKey(const engine::Vector3& start, const engine::Vector3& end, Callback finish) {
    CollectWith(keyTemplate, start, end, std::move(finish));
}

void UICardCollect::CollectWanted(const engine::Vector3& start, const engine::Vector3& end, Callback finish) {
    CollectWith(wantedTemplate, start, end, std::move(finish));
}

// The card id is not used; cardImg flies for every card.
void UICardCollect::CollectCard(int, const engine::Vector3& start, const engine::Vector3& end, Callback finish) {
    CollectWith(cardImg, start, end, std::move(finish));
}

void UICardCollect::BoomToCollect(const engine::Vector3& start, const engine::Vector3& end, Callback finish) {
    // With no template nothing flies and finish is not called.
    if (!currentTemplate) return;
    engine::GameObject* flying = engine::Instantiate(currentTemplate.get(), parent.get());
    // The start's depth is replaced by the end's, so the copy sets off at the z it will arrive at.
    flying->transform()->SetPosition({start.x, start.y, end.z});
    flying->SetActive(true);
    const float rx = engine::Random::Range(-rangeX, rangeX);
    // With a positive rangeY the middle point is never above the start: from (0, 0), rx 1.5 and ry
    // 0.5 put it at (-1.5, -0.5).
    const float ry = engine::Random::Range(0.0f, rangeY);
    // By default 0.8 to 1.1 s, which spreads the landings of copies launched together. Scale and
    // path share it, so they end together.
    const float duration = timeToCollect + engine::Random::Range(0.0f, 0.3f);
    engine::tween::Scale(flying->transform(), 1.0f, duration)->SetEase(easeType);
    const engine::Vector3 at = flying->transform()->position();
    engine::Ref<engine::GameObject> alive = flying;
    engine::tween::Path(flying->transform(), {{at.x - rx, at.y - ry, at.z}, end}, duration, pathType, 10)
        ->SetEase(easeType)
        .OnComplete([alive, finish = std::move(finish)] {
            // finish runs while the copy still exists; the reference is tested afterwards because
            // the copy may be gone by then.
            if (finish) finish();
            if (alive) engine::Destroy(alive.get());
        });
}

} // namespace Game
