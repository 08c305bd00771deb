#pragma once

#include "engine/core/Behaviour.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Reactions to timeline signals, on the director's object.
class SignalReceiver : public Behaviour {
public:
    void AddReaction(const std::string& signal, std::function<void()> reaction);
    // Runs the reactions of the signal; false when it has none.
    bool Notify(const std::string& signal);

private:
    std::map<std::string, std::vector<std::function<void()>>> reactions_;
};

} // namespace engine
