#pragma once

#include "platform/native/NativeValue.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

namespace platform {

// A class or static method the installed native package lacks, or a method that failed.
class NativeCallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stand-in of the native side's class loader: the classes of the installed package by name and
// their static methods. At first use it holds the local classes of LocalNativeClasses; tests
// remove classes or replace methods.
class NativeBridge {
public:
    using Method = std::function<NativeValue(const NativeArguments&)>;

    static bool HasClass(const std::string& className);
    // Adds a class without methods (a no-op for an installed one).
    static void InstallClass(const std::string& className);
    static void RemoveClass(const std::string& className);
    // Installs the class when needed and sets one static method.
    static void SetStaticMethod(const std::string& className, const std::string& method, Method body);
    // Runs a static method; throws NativeCallError when the class or the method is missing.
    static NativeValue CallStatic(const std::string& className, const std::string& method,
                                  const NativeArguments& arguments = {});
    // Back to the local classes only.
    static void Reset();

private:
    struct Registry {
        std::set<std::string> classes;
        std::map<std::pair<std::string, std::string>, Method> methods;
    };
    static Registry& Installed();
    static std::recursive_mutex& Lock();
};

} // namespace platform
