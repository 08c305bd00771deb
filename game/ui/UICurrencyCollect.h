#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/tween/Pos2DTrackTweenMix.h"
#include "game/core/tween/ScaleTween.h"

namespace Game {

// A coin burst of the resource bar: pooled coin images scatter around the start, then fly
// into the counter along tracked curves; the counter pulses as each one lands.
class UICurrencyCollect : public engine::MonoBehaviour {
public:
    enum class CollectAmount {
        OnlyOne = 1,
        Little = 3,
        Some = 6,
        Normal = 12,
        Much = 16,
        VeryMuch = 30
    };

    float range = 120.0f;
    engine::Vector2 timeToCollect{0.6f, 1.0f};
    engine::Ref<engine::GameObject> effectObj;
    engine::Ref<engine::ui::Image> templateImage;
    engine::Ref<engine::Transform> parent;
    engine::AnimationCurve weightCurveBoom = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve weightCurveFly = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    engine::AnimationCurve tweenCurveBoom = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve tweenCurveFly = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<engine::AnimationCurve> trackCurves{3, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)};
    std::string SoundEffectName;
    engine::Ref<Tool::ScaleTween> collectScaleTween;
    std::vector<engine::Ref<Tool::Pos2DTrackTweenMix>> coinPool;

    void BoomToCollectCurrency(int coinCount, engine::Vector2 start, engine::Vector2 end, std::function<void()> finish);
    void BoomToCollectCurrency(CollectAmount amount, engine::Vector2 start, engine::Vector2 end,
                               std::function<void()> finish);
    void AddCollectScaleTween(engine::Transform* target);
    void RemoveCollectScaleTween() { collectScaleTween = nullptr; }
    engine::Sprite* Sprite() const { return templateImage ? templateImage->sprite.get() : nullptr; }

    // Which track curve a coin scattered towards `scatter` takes for a flight along `direction`.
    static int TrackIndex(engine::Vector2 direction, engine::Vector2 scatter);

protected:
    void Start() override;

private:
    Tool::Pos2DTrackTweenMix* TakeCoin(const engine::Vector2& start);
};

} // namespace Game
