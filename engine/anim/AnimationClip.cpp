/*
 * Applies a clip to an object tree: SampleAt evaluates each curve and writes the value to its
 * target, and FireEvents calls the handlers for the events a time step has passed. The clip keeps
 * no playback time, so one clip can serve several players.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {
namespace {

// Depends on the enum order: position, Euler angles and scale in groups of three, X to Z.
// LocalEulerZ is 5 and LocalEulerX 3, which gives index 2. Whatever lies past the angles is taken
// as scale, so Write must handle the other properties first.
void SetAxis(Transform& t, AnimatedProperty property, float value) {
    const int index = static_cast<int>(property);
    if (index <= static_cast<int>(AnimatedProperty::LocalPositionZ)) {
        Vector3 p = t.localPosition();
        p[index] = value;
        t.SetLocalPosition(p);
    } else if (index <= static_cast<int>(AnimatedProperty::LocalEulerZ)) {
        Vector3 e = t.localEulerAngles();
        e[index - static_cast<int>(AnimatedProperty::LocalEulerX)] = value;
        t.SetLocalEulerAngles(e);
    } else {
        Vector3 s = t.localScale();
        s[index - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
        t.SetLocalScale(s);
    }
}

void Write(GameObject& object, AnimatedProperty property, float value) {
    switch (property) {
    case AnimatedProperty::GraphicColorR:
    case AnimatedProperty::GraphicColorG:
    case AnimatedProperty::GraphicColorB:
    case AnimatedProperty::GraphicColorA:
        if (auto* graphic = object.GetComponent<ui::Graphic>()) {
            // The channels stand in the order of the enum values, so the distance from
            // GraphicColorR picks the right one.
            float* channels[] = {&graphic->color.r, &graphic->color.g, &graphic->color.b, &graphic->color.a};
            *channels[static_cast<int>(property) - static_cast<int>(AnimatedProperty::GraphicColorR)] = value;
        }
        return;
    case AnimatedProperty::CanvasGroupAlpha:
        if (auto* group = object.GetComponent<ui::CanvasGroup>()) group->alpha = value;
        return;
    case AnimatedProperty::Active:
        // Calls SetActive only on a change, not on every sampled frame; exactly 0.5 counts as
        // inactive.
        if (object.activeSelf() != (value > 0.5f)) object.SetActive(value > 0.5f);
        return;
    default:
        SetAxis(*object.transform(), property, value);
    }
}

} // namespace

void AnimationClip::SampleAt(GameObject& root, float time) const {
    const float at = std::clamp(time, 0.0f, length);
    for (const CurveBinding& binding : curves) {
        Transform* target = binding.path.empty() ? root.transform() : root.transform()->Find(binding.path);
        // A path that finds no descendant is skipped, and the other curves still apply.
        if (target) Write(*target->gameObject(), binding.property, binding.curve.Evaluate(at));
    }
}

void AnimationClip::FireEvents(GameObject& root, float from, float to) const {
    if (events.empty() || from == to) return;
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    for (const AnimationEvent& event : events) {
        // One end stays open so that adjoining steps do not fire an event twice: one at 0.2
        // belongs to the step from 0.1 to 0.2, not to that from 0.2 to 0.3.
        const bool inside =
            from < to ? (event.time > low && event.time <= high) : (event.time >= low && event.time < high);
        if (!inside) continue;
        bool handled = false;
        // The |= does not short-circuit, so every handler is called even after one has answered
        // true.
        for (auto* handler : root.GetComponents<IAnimationEventHandler>()) handled |= handler->OnAnimationEvent(event);
        if (!handled) Debug::LogError("AnimationEvent '" + event.functionName + "' has no receiver on " + root.name);
    }
}

} // namespace engine
