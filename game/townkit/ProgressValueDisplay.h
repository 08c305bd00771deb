#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace BE {

// A number shown on screen that runs up or down to its target with a speed growing as it goes,
// as a value, a value out of a maximum or a time, with an optional fill bar.
class ProgressValueDisplay {
public:
    enum class DisplayMode {
        NONE = -1,
        VALUE = 0,
        VALUEwithMAX = 1,
        TIME = 2
    };

    // Takes the finish message of a display on the receiver object.
    class IMessageReceiver {
    public:
        virtual ~IMessageReceiver() = default;
        virtual void OnDisplayMessage(const std::string& message, engine::GameObject* argument) = 0;
    };

    ProgressValueDisplay() = default;
    ProgressValueDisplay(DisplayMode mode, double min, double max, double value);

    // Sets the target, clamped to [min, max], and starts running toward it.
    void SetTarget(double value);
    void AddToTarget(double delta) { SetTarget(target + delta); }
    // Sets everything at once, shown without running.
    void Reset(DisplayMode mode, double min, double max, double value);
    // One step of the run toward the target; call once per frame.
    void Tick();
    // Attach a view and show the value on it.
    void SetText(engine::ui::Text* view);
    void SetFillImage(engine::ui::Image* image);
    void SetMax(double value);
    void SetMode(DisplayMode value) { mode = value; }
    DisplayMode GetMode() const { return mode; }
    // When the run ends the receiver's components of IMessageReceiver get the message.
    void SetFinishMessage(engine::GameObject* target, std::string text, engine::GameObject* argument);
    double GetShown() const { return shown; }
    double GetTarget() const { return target; }
    double GetMin() const { return min; }
    double GetMax() const { return max; }
    double GetRatio() const { return (shown - min) / (max - min); }
    double GetTargetRatio() const { return (target - min) / (max - min); }
    bool IsAnimating() const { return animating; }
    // The shown value as the mode writes it.
    std::string ToString() const;
    // 1D 2H, 1H 5M, 3M 2S or 59S: the two largest units, the smaller dropped when 0.
    static std::string FormatTime(std::int64_t seconds);

    bool animating = false;
    float animTime = 0.0f;
    float animSpeed = 1.0f;
    double target = 0.0;
    double min = 0.0;
    double max = 1.0;
    double shown = 0.0;
    DisplayMode mode = DisplayMode::VALUE;
    engine::Ref<engine::GameObject> receiver;
    std::string message;
    engine::Ref<engine::GameObject> messageArg;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> fillImage;

private:
    void Refresh();
    void Finish();
};

} // namespace BE
