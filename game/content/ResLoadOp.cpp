/*
 * Queues end handlers while a load runs and calls them once when it ends.
 */
#include "game/content/ResLoadOp.h"

#include <utility>

namespace Game {

void ResLoadOp::AddLoadedHandler(LoadEndHandler handler) { endHandlers_.push_back(std::move(handler)); }

bool ResLoadOp::WhenLoaded(LoadEndHandler handler) {
    if (!handler) return true;
    if (state_ == LoadState::Loding)
        AddLoadedHandler(std::move(handler));
    else
        handler(this);
    return true;
}

void ResLoadOp::NotifyLoaded() {
    if (endHandlers_.empty()) return;
    // The list is emptied first, so a handler that adds another does not change the vector being
    // walked.
    std::vector<LoadEndHandler> handlers = std::exchange(endHandlers_, {});
    for (const LoadEndHandler& handler : handlers) handler(this);
}

} // namespace Game
