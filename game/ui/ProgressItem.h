#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Game {

// One step of a progress row: finished, current or empty.
class ProgressItem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> curImg;
    engine::Ref<engine::GameObject> finishImg;

    // Shows finishImg only.
    void SetFinish() { Show(false, true); }
    // Shows curImg only.
    void SetCur() { Show(true, false); }
    // Hides both.
    void SetEmpty() { Show(false, false); }

private:
    void Show(bool current, bool finished) const;
};

} // namespace Game
