#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/text/DateTime.h"

namespace BE {

// The kit's clock: each frame's `deltaTime` is the engine's frame time plus, once, the time
// spent paused and the time away since the level file was last written.
class BETime : public engine::MonoBehaviour {
public:
    static inline BETime* instance = nullptr;
    static inline double timeAfterLastRun = 0.0; // seconds, set by the level load
    static inline float deltaTime = 0.0f;
    static inline float PausedTime = 0.0f;
    static inline engine::DateTime pauseTime;
    static inline bool started = false;

protected:
    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace BE
