/*
 * Maps activity method names to registered functions, so a call either runs one or reports that
 * none exists. An engine reset empties the table.
 */
#include "engine/core/AndroidBridge.h"

#include <map>

#include "engine/core/Engine.h"

namespace engine {

namespace {

std::map<std::string, AndroidBridge::Method>& Methods() {
    static std::map<std::string, AndroidBridge::Method> methods;
    // Adds the reset hook once, on first use. The hook calls Methods() only when a reset runs,
    // after this initialisation has finished.
    static const bool hooked = [] {
        Engine::AddResetHook([] { Methods().clear(); });
        return true;
    }();
    (void)hooked;
    return methods;
}

} // namespace

void AndroidBridge::SetActivityMethod(const std::string& name, Method method) {
    if (method)
        Methods()[name] = std::move(method);
    else
        Methods().erase(name);
}

std::optional<std::string> AndroidBridge::CallActivity(const std::string& name,
                                                       const std::vector<std::string>& arguments) {
    const auto found = Methods().find(name);
    if (found == Methods().end()) return std::nullopt;
    return found->second(arguments);
}

} // namespace engine
