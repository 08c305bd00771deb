/*
 * Runs each page turn as a coroutine that drives the curl by elapsed time.
 */
#include "game/build/BookFlipView.h"

#include "engine/core/Time.h"

namespace Game {

void BookFlipView::TurnPage(float seconds, std::function<void()> done) {
    ++turnsStarted_;
    ++turnsRunning_;
    StartCoroutine(Turn(seconds, std::move(done)));
}

engine::Routine BookFlipView::Turn(float seconds, std::function<void()> done) {
    // With seconds at 0 or below the loop is skipped, so the division never sees a zero.
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += engine::Time::deltaTime()) {
        if (page) page->SetProgress(elapsed / seconds);
        co_await engine::NextFrame();
    }
    if (page) page->SetProgress(0.0f); // flat again, showing the next step
    // Counted down before the callback, so `done` no longer sees this turn as running.
    --turnsRunning_;
    if (done) done();
}

} // namespace Game
