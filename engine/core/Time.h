#pragma once

namespace engine {

// Frame times, set by Engine::Frame.
class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double realtimeSinceStartupAsDouble() { return realtime_; }
    static int frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    // Largest scaled time a frame may advance.
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    // True once `due` (seconds of the same clock) is reached; forgives float rounding of
    // frame times that add up to the due time.
    static bool Reached(double now, double due) { return now + 1e-5 >= due; }
    // Inside FixedUpdate this is the fixed step.
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    friend class World;
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline int frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline bool inFixedStep_ = false;
};

} // namespace engine
