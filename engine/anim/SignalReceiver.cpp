/*
 * Keeps reactions by signal name and runs them in the order they were added.
 */
#include "engine/anim/SignalReceiver.h"

namespace engine {

void SignalReceiver::AddReaction(const std::string& signal, std::function<void()> reaction) {
    reactions_[signal].push_back(std::move(reaction));
}

bool SignalReceiver::Notify(const std::string& signal) {
    auto found = reactions_.find(signal);
    if (found == reactions_.end() || !isActiveAndEnabled()) return false;
    // Copied, so that a reaction may add another without upsetting this loop.
    const auto reactions = found->second;
    for (const auto& reaction : reactions) reaction();
    return true;
}

} // namespace engine
