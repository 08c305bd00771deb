#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// What a curve of a clip drives on the animated object or on a descendant.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    GraphicColorR,
    GraphicColorG,
    GraphicColorB,
    GraphicColorA,
    CanvasGroupAlpha,
    Active, // active when the curve is above 0.5
};

struct CurveBinding {
    std::string path; // "" for the animated object itself, else "child/grandchild"
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;
};

// Timed property curves and events of one motion.
class AnimationClip {
public:
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<CurveBinding> curves;
    std::vector<AnimationEvent> events;

    // Writes every curve's value at `time` (seconds, clamped to the clip) onto `root`.
    void SampleAt(GameObject& root, float time) const;
    // Calls the events whose time lies in (from, to] (or [to, from) going back) on the
    // event handlers of `root`.
    void FireEvents(GameObject& root, float from, float to) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace engine
