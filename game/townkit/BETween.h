#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>

namespace BE {

enum class TweenType {
    position = 0,
    rotation = 1,
    scale = 2,
    alpha = 3,
    color = 4,
    active = 5,
    anchoredPosition3D = 6,
    anchoredPosition = 7,
    size = 8
};
enum class TweenMethod {
    linear = 0,
    easeIn = 1,
    easeOut = 2,
    easeInOut = 3,
    easeOutIn = 4,
    easeInBack = 5,
    easeOutBack = 6
};
enum class LoopStyle {
    normal = 0,
    pingpong = 1,
    mirror = 2
};

// The kit's one-property tween on its object: after `delay`, eases `from` to `to` over
// `duration` along `method`, `loopCount` times (0 or less: for ever), then calls onFinish and
// removes itself. By default it runs on real time, so it moves while the game is paused.
class BETween : public engine::MonoBehaviour {
public:
    TweenType type = TweenType::position;
    TweenMethod method = TweenMethod::linear;
    int loopCount = 1;
    LoopStyle loopStyle = LoopStyle::normal;
    float delay = 0.0f;
    float duration = 0.0f;
    bool ignoreTimeScale = true;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onFinish;
    engine::Ref<engine::GameObject> goTarget;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::RectTransform> rt;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::MeshRenderer> meshRender;
    engine::Vector3 from{0.0f};
    engine::Vector3 to{0.0f};
    engine::Vector3 current{0.0f};

    // The curve at t in [0, 1].
    static float Curve(TweenMethod method, float t);

    // Adds a tween of `type` to the object (none: the scene object "BETween", made when missing).
    static BETween* add(engine::GameObject* object, float duration, TweenType type);
    // Long forms start from `from`; short forms from the property's value now.
    static BETween* position(engine::GameObject* object, float duration, const engine::Vector3& from,
                             const engine::Vector3& to);
    static BETween* position(engine::GameObject* object, float duration, const engine::Vector3& to);
    static BETween* rotation(engine::GameObject* object, float duration, const engine::Vector3& from,
                             const engine::Vector3& to);
    static BETween* rotation(engine::GameObject* object, float duration, const engine::Vector3& to);
    static BETween* scale(engine::GameObject* object, float duration, const engine::Vector3& from,
                          const engine::Vector3& to);
    static BETween* scale(engine::GameObject* object, float duration, const engine::Vector3& to);
    static BETween* alpha(engine::GameObject* object, float duration, float from, float to);
    static BETween* alpha(engine::GameObject* object, float duration, float to);
    static BETween* color(engine::GameObject* object, float duration, const engine::Vector3& from,
                          const engine::Vector3& to);
    static BETween* color(engine::GameObject* object, float duration, const engine::Vector3& to);
    static BETween* anchoredPosition3D(engine::GameObject* object, float duration, const engine::Vector3& from,
                                       const engine::Vector3& to);
    static BETween* anchoredPosition3D(engine::GameObject* object, float duration, const engine::Vector3& to);
    static BETween* anchoredPosition(engine::GameObject* object, float duration, const engine::Vector2& from,
                                     const engine::Vector2& to);
    static BETween* anchoredPosition(engine::GameObject* object, float duration, const engine::Vector2& to);
    static BETween* size(engine::GameObject* object, float duration, const engine::Vector2& from,
                         const engine::Vector2& to);
    static BETween* size(engine::GameObject* object, float duration, const engine::Vector2& to);
    // Shows or hides the object at the end of `duration`.
    static BETween* enable(engine::GameObject* object, float duration, bool on);

    void Update() override;

private:
    static BETween* Make(engine::GameObject* object, float duration, TweenType type, const engine::Vector3& to);
    static BETween* MakeFrom(engine::GameObject* object, float duration, TweenType type, const engine::Vector3& from,
                             const engine::Vector3& to);
    float UnscaledStep();
    void Begin();
    engine::Vector3 Read() const;
    void Apply(const engine::Vector3& value);

    double realNow_ = 0.0;
    double realLast_ = 0.0;
    double carried_ = 0.0;
    float elapsed = 0.0f;
    bool forward = true;
    bool started = false;
    bool cycleEnded = false;
    bool applyFrom = false;
};

} // namespace BE
