#include "game/build/BookFlipView.h"

#include "engine/core/Time.h"

#include <cmath>
#include <numbers>

namespace Game {

void BookFlipView::TurnPage(float seconds, std::function<void()> done) {
    ++turnsStarted_;
    ++turnsRunning_;
    StartCoroutine(Turn(seconds, std::move(done)));
}

engine::Routine BookFlipView::Turn(float seconds, std::function<void()> done) {
    const engine::Vector3 rest = page ? page->localScale() : engine::Vector3(1.0f);
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        // The page narrows to its spine, shows its back and opens flat again.
        const float fold = std::cos(std::numbers::pi_v<float> * 2.0f * elapsed / seconds);
        if (page) page->SetLocalScale({rest.x * fold, rest.y, rest.z});
        co_await engine::NextFrame();
    }
    if (page) page->SetLocalScale(rest);
    --turnsRunning_;
    if (done) done();
}

} // namespace Game
