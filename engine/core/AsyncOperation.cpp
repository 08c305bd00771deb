/*
 * Runs each listener once, whether added before or after completion.
 */
#include "engine/core/AsyncOperation.h"

#include <utility>

namespace engine {

void AsyncOperation::AddCompleted(Listener listener) {
    if (!listener) return;
    if (done_) {
        listener(*this);
    } else {
        listeners_.push_back(std::move(listener));
    }
}

void AsyncOperation::Complete() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    // Moved out first, so listeners can safely add others, which run immediately because done_ is
    // set.
    auto listeners = std::move(listeners_);
    listeners_.clear();
    for (auto& listener : listeners) listener(*this);
}

} // namespace engine
