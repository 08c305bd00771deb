#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class Text;
}

namespace Game {

// Counts the whole number a text shows from its current value to a target over a duration.
class NumberRollText {
public:
    NumberRollText(engine::ui::Text* text, float duration) : text_(text), duration_(duration) {}

    // Stops a running roll and rolls to `target` on the text's component; nothing when the text
    // is gone or does not hold an integer.
    void RollTo(int target);

private:
    static engine::Routine Roll(engine::ui::Text* text, int from, int target, float duration);

    engine::Ref<engine::ui::Text> text_;
    engine::Coroutine running_;
    float duration_;
};

} // namespace Game
