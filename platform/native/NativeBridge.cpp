/*
 * Looks up native classes and their static methods in one registry, which is filled with the local
 * classes at first use and can then be changed. Access to the registry is made under one lock,
 * while the method bodies run outside it.
 */
#include "platform/native/NativeBridge.h"

#include "platform/native/LocalNativeClasses.h"

namespace platform {

std::recursive_mutex& NativeBridge::Lock() {
    static std::recursive_mutex lock;
    return lock;
}

// Returns an unguarded reference, so callers hold Lock() for as long as they use it.
NativeBridge::Registry& NativeBridge::Installed() {
    static Registry registry = [] {
        Registry local;
        LocalNativeClasses::Install(local.classes, local.methods);
        return local;
    }();
    return registry;
}

bool NativeBridge::HasClass(const std::string& className) {
    const std::lock_guard<std::recursive_mutex> guard(Lock());
    return Installed().classes.contains(className);
}

void NativeBridge::InstallClass(const std::string& className) {
    const std::lock_guard<std::recursive_mutex> guard(Lock());
    Installed().classes.insert(className);
}

// Method entries stay in the map, but CallStatic checks the class first and so refuses them;
// installing the class again makes them callable again.
void NativeBridge::RemoveClass(const std::string& className) {
    const std::lock_guard<std::recursive_mutex> guard(Lock());
    Installed().classes.erase(className);
}

void NativeBridge::SetStaticMethod(const std::string& className, const std::string& method, Method body) {
    const std::lock_guard<std::recursive_mutex> guard(Lock());
    Installed().classes.insert(className);
    Installed().methods[{className, method}] = std::move(body);
}

NativeValue NativeBridge::CallStatic(const std::string& className, const std::string& method,
                                     const NativeArguments& arguments) {
    Method body;
    {
        const std::lock_guard<std::recursive_mutex> guard(Lock());
        Registry& registry = Installed();
        if (!registry.classes.contains(className)) throw NativeCallError("class not found: " + className);
        auto at = registry.methods.find({className, method});
        // An empty function counts as a missing method, so the caller gets NativeCallError and not
        // std::bad_function_call.
        if (at == registry.methods.end() || !at->second)
            throw NativeCallError("no static method " + method + " in " + className);
        // Copied so that the body can run after the lock is released: a slow method does not block
        // other threads, and one that is replaced or reset while running stays alive.
        body = at->second;
    }
    return body(arguments);
}

void NativeBridge::Reset() {
    const std::lock_guard<std::recursive_mutex> guard(Lock());
    Registry& registry = Installed();
    registry = Registry();
    LocalNativeClasses::Install(registry.classes, registry.methods);
}

} // namespace platform
