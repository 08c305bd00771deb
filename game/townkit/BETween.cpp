/*
 * Animates one property of an object from one value to another with a component that removes
 * itself when done. The factories pack their values into a Vector3 and go through add, which
 * attaches the component and looks up the parts that Read and Apply use. Update then does the work
 * each frame: delay, Begin, progress, curve, blend and Apply, followed by the loop count. Options
 * such as delay, method, loopStyle and the callbacks are read in Update, so set them on the
 * returned tween right after creating it.
 */
#include "game/townkit/BETween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace BE {

namespace {

constexpr const char* kTintColor = "_TintColor";

engine::Vector3 Flat(const engine::Vector2& value) { return {value.x, value.y, 0.0f}; }

} // namespace

// Each formula runs from 0 at t = 0 to 1 at t = 1. At t = 0.5 easeIn gives 0.125 and easeOut
// 0.875, while the back variants leave the range: easeInBack gives about -0.088 and easeOutBack
// about 1.088, so the blended value passes beyond its ends.
float BETween::Curve(TweenMethod method, float t) {
    switch (method) {
    case TweenMethod::linear:
        return t;
    case TweenMethod::easeIn:
        return t * t * t;
    case TweenMethod::easeOut:
        return std::pow(t - 1.0f, 3.0f) + 1.0f;
    case TweenMethod::easeInOut:
        return t < 0.5f ? 0.5f * std::pow(2.0f * t, 3.0f) : 0.5f * (std::pow(2.0f * t - 2.0f, 3.0f) + 1.0f) + 0.5f;
    case TweenMethod::easeOutIn:
        return t < 0.5f ? 0.5f * (std::pow(2.0f * t - 1.0f, 3.0f) + 1.0f)
                        : 0.5f * std::pow(2.0f * t - 1.0f, 3.0f) + 0.5f;
    case TweenMethod::easeInBack:
        return t * t * (2.70158f * t - 1.70158f);
    case TweenMethod::easeOutBack: {
        const float u = t - 1.0f;
        return u * u * (2.70158f * u + 1.70158f) + 1.0f;
    }
    }
    return 0.0f;
}

BETween* BETween::add(engine::GameObject* object, float duration, TweenType type) {
    // Without an object the tween lives on a shared helper named BETween, so the caller still gets
    // a tween to configure.
    if (!object) object = engine::GameObject::Find("BETween");
    if (!object) object = engine::GameObject::Create("BETween");
    auto* tween = object->AddComponent<BETween>();
    tween->goTarget = object;
    tween->tr = object->transform();
    tween->rt = dynamic_cast<engine::RectTransform*>(object->transform());
    tween->canvasGroup = object->GetComponent<engine::ui::CanvasGroup>();
    tween->image = object->GetComponent<engine::ui::Image>();
    tween->meshRender = object->GetComponent<engine::MeshRenderer>();
    tween->duration = duration;
    tween->type = type;
    return tween;
}

BETween* BETween::MakeFrom(engine::GameObject* object, float duration, TweenType type, const engine::Vector3& from,
                           const engine::Vector3& to) {
    BETween* tween = add(object, duration, type);
    tween->from = from;
    tween->to = to;
    // Begin writes the start value, not this call, so during a delay the object keeps its present
    // state.
    tween->applyFrom = true;
    return tween;
}

BETween* BETween::Make(engine::GameObject* object, float duration, TweenType type, const engine::Vector3& to) {
    BETween* tween = add(object, duration, type);
    // Needs the type stored by add. The value is taken now, not when the delay ends, so a change
    // made in between is overwritten by the blend.
    tween->from = tween->Read();
    tween->to = to;
    return tween;
}

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

BETween* BETween::position(GameObject* o, float d, const Vector3& f, const Vector3& t) {
    return MakeFrom(o, d, TweenType::position, f, t);
}
BETween* BETween::position(GameObject* o, float d, const Vector3& t) { return Make(o, d, TweenType::position, t); }
BETween* BETween::rotation(GameObject* o, float d, const Vector3& f, const Vector3& t) {
    return MakeFrom(o, d, TweenType::rotation, f, t);
}
BETween* BETween::rotation(GameObject* o, float d, const Vector3& t) { return Make(o, d, TweenType::rotation, t); }
BETween* BETween::scale(GameObject* o, float d, const Vector3& f, const Vector3& t) {
    return MakeFrom(o, d, TweenType::scale, f, t);
}
BETween* BETween::scale(GameObject* o, float d, const Vector3& t) { return Make(o, d, TweenType::scale, t); }
BETween* BETween::alpha(GameObject* o, float d, float f, float t) {
    return MakeFrom(o, d, TweenType::alpha, Vector3(f, 0, 0), Vector3(t, 0, 0));
}
BETween* BETween::alpha(GameObject* o, float d, float t) { return Make(o, d, TweenType::alpha, Vector3(t, 0, 0)); }
BETween* BETween::color(GameObject* o, float d, const Vector3& f, const Vector3& t) {
    return MakeFrom(o, d, TweenType::color, f, t);
}
BETween* BETween::color(GameObject* o, float d, const Vector3& t) { return Make(o, d, TweenType::color, t); }
BETween* BETween::anchoredPosition3D(GameObject* o, float d, const Vector3& f, const Vector3& t) {
    return MakeFrom(o, d, TweenType::anchoredPosition3D, f, t);
}
BETween* BETween::anchoredPosition3D(GameObject* o, float d, const Vector3& t) {
    return Make(o, d, TweenType::anchoredPosition3D, t);
}
BETween* BETween::anchoredPosition(GameObject* o, float d, const Vector2& f, const Vector2& t) {
    return MakeFrom(o, d, TweenType::anchoredPosition, Flat(f), Flat(t));
}
BETween* BETween::anchoredPosition(GameObject* o, float d, const Vector2& t) {
    return Make(o, d, TweenType::anchoredPosition, Flat(t));
}
BETween* BETween::size(GameObject* o, float d, const Vector2& f, const Vector2& t) {
    return MakeFrom(o, d, TweenType::size, Flat(f), Flat(t));
}
BETween* BETween::size(GameObject* o, float d, const Vector2& t) { return Make(o, d, TweenType::size, Flat(t)); }

// Update does not apply this type frame by frame: the switch happens at the cycle's end, where a
// target x above 0.5 means showing. The duration thus acts as a waiting time.
BETween* BETween::enable(GameObject* object, float duration, bool on) {
    BETween* tween = add(object, duration, TweenType::active);
    tween->from = Vector3(0.0f);
    tween->to = Vector3(on ? 1.0f : 0.0f, 0.0f, 0.0f);
    return tween;
}

float BETween::UnscaledStep() {
    realNow_ = engine::Time::realtimeSinceStartupAsDouble();
    // The rounding error is carried into the next call so that it does not add up. A gap of 0.0166
    // s gives step 0.017 and carries -0.0004; the next equal gap gives 0.0162, step 0.016, and
    // carries 0.0002.
    const double raw = std::max(0.0, realNow_ - realLast_) + carried_;
    const double step = std::nearbyint(raw * 1000.0) * 0.001; // whole milliseconds, ties to even
    carried_ = raw - step;
    realLast_ = realNow_;
    return static_cast<float>(std::min(step, 1.0));
}

void BETween::Begin() {
    started = true;
    if (applyFrom) Apply(from);
    if (onStart) onStart();
}

void BETween::Update() {
    float dt = engine::Time::deltaTime();
    if (ignoreTimeScale) {
        // Without this seed the first step would count the time since startup, capped at one
        // second.
        if (!started && realLast_ == 0.0) realLast_ = engine::Time::realtimeSinceStartupAsDouble();
        dt = UnscaledStep();
    }
    if (delay > 0.0f) {
        delay -= dt;
        if (delay >= 0.0f) return;
        // The overshoot counts as elapsed time: a delay of 0.02 with a frame of 0.05 starts at
        // 0.03.
        elapsed = -delay;
        Begin();
    } else if (!started) {
        Begin();
    } else {
        elapsed += dt;
    }
    // A duration of 0 gives 2, which counts as past the end at once and avoids the division.
    float progress = duration > 0.0f ? elapsed / duration : 2.0f;
    if (progress > 1.0f) {
        // The end of the forward leg turns round without ending the cycle: with duration 1,
        // elapsed 1.1 becomes 0.1 and the mirrored progress 0.9.
        if (loopStyle == LoopStyle::pingpong && forward) {
            elapsed -= duration;
            progress -= 1.0f;
            forward = false;
        } else if (loopStyle == LoopStyle::pingpong) {
            cycleEnded = true;
        } else {
            elapsed -= duration;
            progress -= 1.0f;
            cycleEnded = true;
        }
        // Pins the last cycle to its end value, or to the start value after a ping-pong return
        // leg, whatever the frame overshoot.
        if (cycleEnded && loopCount == 1) progress = 1.0f;
    }
    if (loopStyle == LoopStyle::pingpong && !forward) progress = 1.0f - progress;
    if (onUpdate) onUpdate(progress);
    current = from + (to - from) * Curve(method, progress);
    // Showing or hiding waits for the end of the cycle: hiding the tween's own object on its
    // first frame would stop the tween for good.
    if (type != TweenType::active) Apply(current);
    if (!cycleEnded) return;
    cycleEnded = false;
    // Reaching exactly 0 finishes the tween: a count of 1 plays once, while a start at 0 or below
    // counts away from 0 and keeps running.
    loopCount -= 1;
    if (type == TweenType::active && goTarget) goTarget->SetActive(to.x > 0.5f);
    if (loopCount != 0) return;
    // Runs before Destroy so the callback still has the tween; Destroy is given the component, not
    // its object.
    if (onFinish) onFinish();
    engine::Object::Destroy(this);
}

engine::Vector3 BETween::Read() const {
    switch (type) {
    case TweenType::position:
        return tr ? tr->localPosition() : Vector3(0.0f);
    case TweenType::rotation: {
        if (!tr) return Vector3(0.0f);
        const Vector3 angles = tr->localEulerAngles();
        // Brings a reading such as -90 to 270. The blend is plain arithmetic per axis: from 350 a
        // target of 0 turns back 350 degrees, and a target of 360 turns 10 forward.
        return {std::fmod(angles.x + 360.0f, 360.0f), std::fmod(angles.y + 360.0f, 360.0f),
                std::fmod(angles.z + 360.0f, 360.0f)};
    }
    case TweenType::scale:
        return tr ? tr->localScale() : Vector3(1.0f);
    case TweenType::alpha:
        if (canvasGroup) return {canvasGroup->alpha, 0.0f, 0.0f};
        // The mesh tint is not read, so without a given start a tween on a mesh begins at 1.
        return {image ? image->color.a : 1.0f, 0.0f, 0.0f};
    case TweenType::color:
        return image ? Vector3(image->color.r, image->color.g, image->color.b) : Vector3(1.0f);
    case TweenType::active:
        return {goTarget && goTarget->activeSelf() ? 1.0f : 0.0f, 0.0f, 0.0f};
    case TweenType::anchoredPosition3D:
    case TweenType::anchoredPosition:
        return rt ? Flat(rt->anchoredPosition()) : Vector3(0.0f);
    case TweenType::size:
        return rt ? Flat(rt->sizeDelta()) : Vector3(0.0f);
    }
    return Vector3(0.0f);
}

void BETween::Apply(const engine::Vector3& value) {
    const auto tintEach = [&](auto change) {
        if (!meshRender) return;
        // Edits the material objects themselves, so whatever shares one shows the change. Reading
        // the tint first lets an alpha tween keep the colour parts and a color tween keep the
        // alpha.
        for (auto& material : meshRender->sharedMaterials) {
            if (!material) continue;
            engine::Color tint = material->GetColor(kTintColor);
            change(tint);
            material->SetColor(kTintColor, tint);
        }
    };
    switch (type) {
    case TweenType::position:
        if (tr) tr->SetLocalPosition(value);
        break;
    case TweenType::rotation:
        if (tr) tr->SetLocalEulerAngles(value);
        break;
    case TweenType::scale:
        if (tr) tr->SetLocalScale(value);
        break;
    case TweenType::alpha:
        if (canvasGroup)
            canvasGroup->alpha = value.x;
        else if (image)
            image->color.a = value.x;
        else
            tintEach([&](engine::Color& tint) { tint.a = value.x; });
        break;
    case TweenType::color:
        if (image)
            image->color = engine::Color(value.x, value.y, value.z, image->color.a);
        else
            tintEach([&](engine::Color& tint) { tint = engine::Color(value.x, value.y, value.z, tint.a); });
        break;
    case TweenType::active:
        if (goTarget) goTarget->SetActive(value.x > 0.5f);
        break;
    case TweenType::anchoredPosition3D:
    case TweenType::anchoredPosition:
        if (rt) rt->SetAnchoredPosition({value.x, value.y});
        break;
    case TweenType::size:
        if (rt) rt->SetSizeDelta({value.x, value.y});
        break;
    }
}

} // namespace BE
