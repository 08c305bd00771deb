#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Game::UI {

// A one-line tip among the task rows: how many tasks remain before the special tasks, or
// that they are all done.
class AddedTaskItemTipUI : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::Text> tipsText;
    engine::Ref<engine::GameObject> lockObj;

    // Shows the remaining count, or the all-done text (which also hides the lock).
    void Init(int remaining, bool allDone);

    static void BuildTemplate(engine::GameObject& root);
};

} // namespace Game::UI
