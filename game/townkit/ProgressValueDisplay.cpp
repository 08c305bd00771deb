/*
 * Animates a shown number toward a target and writes it to an optional text and fill image.
 * SetTarget starts a run, Tick moves it on, and Finish ends it exactly on the target and messages
 * the receiver. Reset and the setters for the views and the maximum redraw at once; SetTarget
 * leaves drawing to Tick, so nothing moves unless Tick is called.
 */
#include "game/townkit/ProgressValueDisplay.h"

#include "engine/core/Time.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace BE {

namespace {

constexpr float kRunGrowth = 6.0f;
constexpr std::int64_t kDay = 86400, kHour = 3600, kMinute = 60;

std::string Units(std::int64_t big, const char* bigUnit, std::int64_t small, const char* smallUnit) {
    std::string out = std::to_string(big) + bigUnit + " ";
    if (small != 0) out += std::to_string(small) + smallUnit;
    return out;
}

std::string Grouped(double value) { return engine::Format("{0:#,##0}", static_cast<std::int64_t>(value)); }

} // namespace

ProgressValueDisplay::ProgressValueDisplay(DisplayMode mode, double min, double max, double value)
    : target(value), min(min), max(max), shown(value), mode(mode) {}

void ProgressValueDisplay::SetTarget(double value) {
    // std::clamp needs an upper bound not below the lower one; a max under min therefore counts as
    // min.
    target = std::clamp(value, min, std::max(min, max));
    // A new target during a run keeps the speed already reached.
    if (animating) return;
    animating = true;
    animTime = 0.0f;
    animSpeed = 1.0f;
}

void ProgressValueDisplay::Reset(DisplayMode newMode, double newMin, double newMax, double value) {
    mode = newMode;
    min = newMin;
    max = newMax;
    target = shown = value;
    animating = false;
    Refresh();
}

void ProgressValueDisplay::Tick() {
    if (!animating) return;
    animTime += engine::Time::deltaTime() * kRunGrowth;
    // With frames of 1/60 s animTime goes 0.1, 0.2 and animSpeed about 2.1, 3.3, so a run from 0
    // shows about 2.1, then 5.4.
    animSpeed += std::exp(animTime);
    if (shown < target) {
        shown += animSpeed;
        if (shown >= target) Finish();
    } else {
        // Equal values come here too: the step overshoots, and Finish puts the target back and
        // still sends its message.
        shown -= animSpeed;
        if (shown <= target) Finish();
    }
    Refresh();
}

void ProgressValueDisplay::Finish() {
    // Cleared before the handlers run, so one that calls SetTarget starts a new run.
    animating = false;
    shown = target;
    if (!receiver) return;
    for (auto* handler : receiver->GetComponents<IMessageReceiver>())
        handler->OnDisplayMessage(message, messageArg.get());
}

void ProgressValueDisplay::SetText(engine::ui::Text* view) {
    text = view;
    Refresh();
}

void ProgressValueDisplay::SetFillImage(engine::ui::Image* image) {
    fillImage = image;
    Refresh();
}

void ProgressValueDisplay::SetMax(double value) {
    max = value;
    Refresh();
}

void ProgressValueDisplay::SetFinishMessage(engine::GameObject* target, std::string text,
                                            engine::GameObject* argument) {
    // Here target and text are the parameters, which hide the members of the same names.
    receiver = target;
    message = std::move(text);
    messageArg = argument;
}

void ProgressValueDisplay::Refresh() {
    if (text) text->SetText(ToString());
    if (fillImage) fillImage->SetFillAmount(static_cast<float>(GetRatio()));
}

std::string ProgressValueDisplay::ToString() const {
    switch (mode) {
    case DisplayMode::VALUE:
        return Grouped(shown);
    case DisplayMode::VALUEwithMAX:
        return Grouped(shown) + " / " + Grouped(max);
    case DisplayMode::TIME:
        return FormatTime(static_cast<std::int64_t>(shown));
    case DisplayMode::NONE:
        break;
    }
    return "";
}

// For example, 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds and give "1D 2H".
std::string ProgressValueDisplay::FormatTime(std::int64_t seconds) {
    const std::int64_t days = seconds / kDay, hours = seconds % kDay / kHour, minutes = seconds % kHour / kMinute,
                       rest = seconds % kMinute;
    if (days > 0) return Units(days, "D", hours, "H");
    if (hours > 0) return Units(hours, "H", minutes, "M");
    if (minutes > 0) return Units(minutes, "M", rest, "S");
    return std::to_string(rest) + "S";
}

} // namespace BE
