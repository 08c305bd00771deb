/*
 * Launches a burst of coin images from a start to an end point and reports back when they have
 * landed. Each coin is a pooled object whose tween mixes two motions, a scatter and a flight,
 * which begin at the same point and last equally long. TakeCoin finds or builds the coin,
 * BoomToCollectCurrency sets its points, duration and track curve, and the tween's callback
 * switches it off, which returns it to the pool.
 */
#include "game/ui/UICurrencyCollect.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"

namespace Game {

// The template serves as a pattern for copies, so it is hidden itself; TakeCoin switches each copy
// on.
void UICurrencyCollect::Start() {
    if (templateImage) templateImage->gameObject()->SetActive(false);
}

// Picks 1 for a scatter mostly along the flight line, forwards or backwards, and otherwise 0 or 2
// by the side it falls on. For direction (1, 0), scatter (0.9, 0.1) has dot 0.9 and gives 1; (0.2,
// 0.5) has cross product 0.5 and gives 2; (0.2, -0.5) gives 0. A scatter shorter than 0.707 cannot
// give 1.
int UICurrencyCollect::TrackIndex(engine::Vector2 direction, engine::Vector2 scatter) {
    if (std::abs(glm::dot(direction, scatter)) > 0.707f) return 1;
    return direction.x * scatter.y - direction.y * scatter.x < 0.0f ? 0 : 2;
}

void UICurrencyCollect::BoomToCollectCurrency(CollectAmount amount, engine::Vector2 start, engine::Vector2 end,
                                              std::function<void()> finish) {
    BoomToCollectCurrency(static_cast<int>(amount), start, end, std::move(finish));
}

Tool::Pos2DTrackTweenMix* UICurrencyCollect::TakeCoin(const engine::Vector2& start) {
    for (auto& pooled : coinPool) {
        // Being inactive is the only sign of a free coin, so one that other code switches off
        // counts as free too.
        if (!pooled || pooled->gameObject()->activeSelf()) continue;
        if (auto* image = pooled->gameObject()->GetComponent<engine::ui::Image>(); image && templateImage) {
            image->sprite = templateImage->sprite;
            if (auto* rect = dynamic_cast<engine::RectTransform*>(pooled->transform()))
                if (auto* source = dynamic_cast<engine::RectTransform*>(templateImage->transform()))
                    rect->SetSizeDelta(source->sizeDelta());
        }
        pooled->gameObject()->SetActive(true);
        pooled->transform()->SetLocalPosition({start.x, start.y, 0.0f});
        return pooled.get();
    }
    if (!templateImage || !parent) return nullptr;
    engine::GameObject* coin = engine::Instantiate(templateImage->gameObject(), parent.get());
    coin->SetActive(true);
    coin->transform()->SetLocalPosition({start.x, start.y, 0.0f});
    auto* mix = coin->AddComponent<Tool::Pos2DTrackTweenMix>();
    mix->target = coin->transform();
    mix->local = true;
    // The order matters: BoomToCollectCurrency fills entry 0 as the burst and entry 1 as the
    // flight. The flight gets no trackCurve here because that is chosen at each launch.
    mix->mixDatas.resize(2);
    mix->mixDatas[0].timeCurve = tweenCurveBoom;
    mix->mixDatas[0].trackCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    mix->mixDatas[0].weightCurve = weightCurveBoom;
    mix->mixDatas[1].timeCurve = tweenCurveFly;
    mix->mixDatas[1].weightCurve = weightCurveFly;
    coinPool.emplace_back(mix);
    return mix;
}

void UICurrencyCollect::BoomToCollectCurrency(int coinCount, engine::Vector2 start, engine::Vector2 end,
                                              std::function<void()> finish) {
    if (!parent) return;
    engine::Vector2 from;
    if (glm::dot(start, start) < 1e-10f) {
        const engine::Vector3 at = templateImage ? templateImage->transform()->position() : engine::Vector3(0.0f);
        from = {at.x, at.y};
    } else {
        const engine::Vector3 local = parent->InverseTransformPoint({start.x, start.y, 0.0f});
        from = {local.x, local.y};
    }
    const engine::Vector3 localEnd = parent->InverseTransformPoint({end.x, end.y, 0.0f});
    const engine::Vector2 to{localEnd.x, localEnd.y};
    const float length = glm::length(to - from);
    // Coinciding points give a zero direction instead of a division by zero; TrackIndex then
    // returns 2.
    const engine::Vector2 direction = length > 1e-5f ? (to - from) / length : engine::Vector2(0.0f);

    // Both are shared by the callbacks of one burst, which run after this call has returned;
    // finish runs at the landing that brings the count to coinCount.
    auto landed = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(finish));
    for (int i = 0; i < coinCount; ++i) {
        const engine::Vector2 scatter = engine::Random::insideUnitCircle();
        const float seconds = engine::Random::Range(timeToCollect.x, timeToCollect.y);
        Tool::Pos2DTrackTweenMix* coin = TakeCoin(from);
        if (!coin) continue;
        auto& burst = coin->mixDatas[0];
        burst.from = from;
        burst.to = from + scatter * range;
        burst.duration = seconds;
        auto& flight = coin->mixDatas[1];
        flight.from = from;
        flight.to = to;
        flight.duration = seconds;
        // TrackIndex returns 0, 1 or 2, so trackCurves needs at least three entries.
        flight.trackCurve = trackCurves[TrackIndex(direction, scatter)];
        coin->duration = seconds;
        engine::Ref<engine::GameObject> object = coin->gameObject();
        coin->Play(0.0f, [this, object, landed, done, coinCount] {
            if (object) object->SetActive(false);
            ++*landed;
            if (collectScaleTween) collectScaleTween->Play();
            if (*landed == coinCount && *done) (*done)();
        });
    }
}

void UICurrencyCollect::AddCollectScaleTween(engine::Transform* target) {
    if (!target) return;
    // A tween already on the target is used with the values it has; only a new one gets the
    // settings below, starting from the target's current scale.
    auto* pulse = target->gameObject()->GetComponent<Tool::ScaleTween>();
    if (!pulse) {
        pulse = target->gameObject()->AddComponent<Tool::ScaleTween>();
        pulse->from = target->localScale();
        pulse->to = engine::Vector3(1.2f);
        pulse->duration = 0.05f;
        pulse->pingPang = true;
    }
    collectScaleTween = pulse;
}

} // namespace Game
