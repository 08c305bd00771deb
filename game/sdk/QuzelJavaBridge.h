#pragma once

#include "platform/native/NativeValue.h"

#include <array>
#include <optional>
#include <string>

namespace Game {

// A class of the native package, found by name: static calls go to it.
struct NativeClass {
    std::string name;
    // Runs a static method; throws platform::NativeCallError when it fails or is missing.
    platform::NativeValue CallStatic(const std::string& method, const platform::NativeArguments& arguments = {}) const;
};

// The table of the maker SDK's native class names and the lookups that turn a name into a class
// handle when the installed package has it.
class QuzelJavaBridge {
public:
    static const std::array<std::string, 23>& ClassNames();

    // The class, or nothing after the warning "class not found " + name.
    static std::optional<NativeClass> LoadClass(const std::string& name);
    // The class without any log when it is missing.
    static std::optional<NativeClass> FindClass(const std::string& name);
    // A new instance handle made with the class's constructor without arguments.
    static std::optional<NativeClass> CreateObject(const std::string& name);

    static std::optional<NativeClass> GetBitmapUtilClass();
    static std::optional<NativeClass> GetCommonsClass();
    static std::optional<NativeClass> GetReportUtilsClass();
    static std::optional<NativeClass> GetAdUtilsClass();
    static std::optional<NativeClass> GetNativeUtilClass();
    static std::optional<NativeClass> GetApkDownloadManagerClass();
    static std::optional<NativeClass> GetTestUtilClass();
    static std::optional<NativeClass> CreateShortVideoAdUtil();

    // The current activity, read once from the player class's "currentActivity".
    static const std::string& CurrentActivity();
};

} // namespace Game
