#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The bridge to the Android side of the application: methods of its current activity, by name.
// This machine has no Android side, so only methods registered here answer (tests, stand-ins).
class AndroidBridge {
public:
    using Method = std::function<std::string(const std::vector<std::string>&)>;

    // Registers a method of the current activity; an empty function removes it.
    static void SetActivityMethod(const std::string& name, Method method);
    // Runs a method of the current activity with string arguments; none when it has no such method.
    static std::optional<std::string> CallActivity(const std::string& name, const std::vector<std::string>& arguments);
};

} // namespace engine
