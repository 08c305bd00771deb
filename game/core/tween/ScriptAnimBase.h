#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/core/pool/IPoolCallbacks.h"

#include <functional>

namespace Game::Tool {

// Clock of the scripted tweens: delay, legs of `duration` seconds of game time, loop,
// ping-pong, reverse and a finish callback. A pooled copy is reset when it is despawned.
class ScriptAnimBase : public engine::MonoBehaviour, public Pool::IPoolDespawnCallback {
public:
    using Callback = std::function<void()>;

    bool autoStart = false;
    bool loop = false;
    bool pingPang = false;
    bool reverse = false;
    float duration = 0.0f;
    float delay = 0.0f;
    bool resetOnPlay = true;

    void Play(float playDelay, Callback callback);
    void Play() { Play(delay, nullptr); }
    void Play(float playDelay) { Play(playDelay, nullptr); }
    void Play(Callback callback) { Play(delay, std::move(callback)); }
    void Stop();

    bool playing() const { return playing_; }
    bool isFinish() const { return isFinish_; }
    float PlayTime() const;
    float NormalizeTime() const;
    bool forward() const { return forward_; }

    void OnPoolDespawn() override { ResetAnim(); }
    virtual void ResetAnim();
    void Update() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override { OnStartHook(); }

    virtual void OnFinish();
    virtual void OnPlay() {}
    virtual void OnEnableHook() {}
    virtual void OnStop() {}
    virtual void OnAnimUpdate() {}
    virtual void OnStartHook() {}

    void SetFinish(bool finished) { isFinish_ = finished; }
    // Ends the current play at once and runs its callback (isFinish stays as it is).
    void EndPlayWithCallback();

private:
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float playDelay_ = 0.0f;
    bool forward_ = true;
    Callback finishCallback_;
    bool isFinish_ = false;
};

} // namespace Game::Tool
