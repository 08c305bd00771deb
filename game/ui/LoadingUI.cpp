#include "game/ui/LoadingUI.h"

#include "engine/core/Time.h"

namespace Game {

void LoadingUI::Update() {
    if (isEnd)
        return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= time)
        isEnd = true;
}

} // namespace Game
