#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/build/PageCurl.h"

#include <functional>

namespace Game {

// The book's pages: turns a page from right to left (its `page` curls over from the right edge
// past the spine) in a given time and reports the end; keeps the index of the paper shown.
class BookFlipView : public engine::MonoBehaviour {
public:
    engine::Ref<PageCurl> page;
    int currentPaper = 0;

    // Turns one page over `seconds`, then calls `done`.
    void TurnPage(float seconds, std::function<void()> done);
    void SetCurrentPaper(int index) { currentPaper = index; }
    int turnsStarted() const { return turnsStarted_; }
    int turnsRunning() const { return turnsRunning_; }

private:
    engine::Routine Turn(float seconds, std::function<void()> done);

    int turnsStarted_ = 0;
    int turnsRunning_ = 0;
};

} // namespace Game
