/*
 * Keeps the listeners in a map under rising ids, which yields them in registration order.
 */
#include "game/content/PatchStatusEvents.h"

#include <vector>

namespace Game {

int PatchStatusEvents::AddListener(Listener listener) {
    listeners_[nextId_] = std::move(listener);
    return nextId_++;
}

void PatchStatusEvents::RemoveListener(int id) { listeners_.erase(id); }

void PatchStatusEvents::Send(const PatchStatus& status) {
    // Copied first, so a listener may add or remove listeners during the send.
    std::vector<Listener> current;
    for (const auto& [id, listener] : listeners_) current.push_back(listener);
    for (const Listener& listener : current) listener(status);
}

} // namespace Game
