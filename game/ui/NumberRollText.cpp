/*
 * Rolls a displayed number to its target in a coroutine that runs on the text component.
 */
#include "game/ui/NumberRollText.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "engine/ui/Text.h"

namespace Game {

// The start value is read back from the text, so a roll interrupted halfway goes on from the
// number on screen. If the text does not parse, a running roll is left alone.
void NumberRollText::RollTo(int target) {
    int current = 0;
    if (!text_ || !engine::TryParseInt(text_->text(), current)) return;
    text_->StopCoroutine(running_);
    running_ = text_->StartCoroutine(Roll(text_.get(), current, target, duration_));
}

engine::Routine NumberRollText::Roll(engine::ui::Text* text, int from, int target, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // From 100 to 200 over 0.5 s, 0.25 s elapsed shows 150; the clamp stops a long frame from
        // overshooting.
        const double shown = from + std::clamp(elapsed / duration, 0.0f, 1.0f) * (target - from);
        text->SetText(engine::Format("{0:#}", shown));
        co_await engine::NextFrame();
    }
    // Writes the exact target, also when the duration is zero and the loop never runs.
    text->SetText(std::to_string(target));
}

} // namespace Game
