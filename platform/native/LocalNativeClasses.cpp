/*
 * Fills the registry of NativeBridge with class names and the functions that answer for them. Each
 * function takes its arguments as a list of variants, checks the ones it needs by position and
 * type, and reports a bad one as NativeCallError. Two overrides, the OS version and the free
 * space, are shared statics read at call time, so a change takes effect without a new Install. The
 * install referrer is the one value kept on disk, written by one method and read back by another.
 */
#include "platform/native/LocalNativeClasses.h"

#include "engine/core/Application.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/consent/LocalConsentDialog.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

// Classes of the maker SDK that are installed without methods that answer here.
constexpr std::array<const char*, 17> kPlainClasses = {
    "com.quzel.base.util.BitmapUtil",
    "com.quzel.base.util.Commons",
    "com.quzel.internalpush.QuzelReportUtils",
    "com.quzel.CJavaBridge",
    "com.quzel.ad.AdUtils",
    "com.quzel.internalpush.QuzelNativeUtil",
    "com.quzel.internalpush.QuzelPromotionUtils",
    "com.quzel.internalpush.CloudHeplerProxy",
    "com.quzel.base.util.SystemProperty",
    "com.quzel.base.util.ApkDownload.ApkDownloadManager",
    "com.quzel.QuzelTestUtil",
    "com.quzel.data.EngineDataReport",
    "com.quzel.ad.MediationAdapterUtils",
    "com.quzel.ad.MediationAdUtils",
    "com.quzel.ad.ShortVideoAdUtil",
    "com.quzel.ad.ExchangeInterstitial",
    "com.quzel.ad.ExchangeInterstitialV2",
};

// Throws instead of converting: with a list of one element, index 1 gives "missing argument 1",
// and an integer at that index gives "argument 1 is not text".
std::string TextArgument(const NativeArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw NativeCallError("missing argument " + std::to_string(index));
    if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
    throw NativeCallError("argument " + std::to_string(index) + " is not text");
}

// Accepts just the std::int64_t alternative; a double such as 200.0 or a bool is refused, because
// get_if matches the type held and converts nothing.
std::int64_t IntegerArgument(const NativeArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw NativeCallError("missing argument " + std::to_string(index));
    if (const auto* number = std::get_if<std::int64_t>(&arguments[index])) return *number;
    throw NativeCallError("argument " + std::to_string(index) + " is not an integer");
}

void Log(const std::string& kind, const std::string& name, const EventProperties& properties = {}) {
    EventLog::Shared().Append(LocalNativeClasses::service, kind, name, properties);
}

// Built anew on each call, so saving and reading both follow the current data folder.
std::filesystem::path ReferrerFile() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / LocalNativeClasses::referrerFileName;
}

NativeValue FreeBytes(const NativeArguments& arguments) {
    // The override is tested before the arguments are read, so with it set even an empty argument
    // list gets an answer.
    if (LocalNativeClasses::freeBytes()) return *LocalNativeClasses::freeBytes();
    std::error_code error;
    // The error_code overload reports a folder that cannot be queried through `error`, which
    // becomes -1 below; a missing or non-text path still throws NativeCallError.
    const std::filesystem::space_info space = std::filesystem::space(TextArgument(arguments, 0), error);
    if (error) return std::int64_t{-1};
    // `available` is the space an unprivileged process may use, which can be less than the free
    // space of the volume.
    return static_cast<std::int64_t>(space.available);
}

NativeValue SaveReferrer(const NativeArguments& arguments) {
    // The code is at index 1; index 0 is not looked at. Reading it before the file is opened means
    // a bad argument leaves the earlier file untouched.
    const std::string code = TextArgument(arguments, 1);
    // Truncating makes a new code replace the earlier one, so the file holds one code and not a
    // history.
    std::ofstream file(ReferrerFile(), std::ios::trunc);
    file << code;
    if (!file) throw NativeCallError("cannot write " + ReferrerFile().string());
    Log("install_referrer", "save", {{"code", code}});
    return {};
}

NativeValue ReadReferrer(const NativeArguments&) {
    std::ifstream file(ReferrerFile());
    std::stringstream text;
    // If the file is missing or empty nothing is copied, and the caller gets empty text, not an
    // error.
    text << file.rdbuf();
    return text.str();
}

} // namespace

std::string& LocalNativeClasses::osVersion() {
    static std::string version = "13";
    return version;
}

// Empty by default, which makes FreeBytes ask the file system; a stored 0 counts as set and is
// answered as 0.
std::optional<std::int64_t>& LocalNativeClasses::freeBytes() {
    static std::optional<std::int64_t> bytes;
    return bytes;
}

// Adds to the containers it is given and clears nothing, so a caller that wants the local classes
// alone must pass empty ones. A method already present under the same class and name is replaced.
void LocalNativeClasses::Install(std::set<std::string>& classes,
                                 std::map<std::pair<std::string, std::string>, NativeBridge::Method>& methods) {
    for (const char* name : kPlainClasses) classes.insert(name);
    for (const char* name :
         {playerClass, nativeUtilClass, consentClass, referrerClass, referrerApiClass, attributionClass})
        classes.insert(name);
    // The text stands for an object handle, since NativeValue has no object alternative; the
    // literal becomes the std::string alternative.
    methods[{playerClass, "currentActivity"}] = [](const NativeArguments&) -> NativeValue { return "activity"; };
    methods[{nativeUtilClass, "init"}] = [](const NativeArguments&) -> NativeValue {
        Log("call", "QuzelNativeUtil.init");
        return {};
    };
    methods[{nativeUtilClass, "getPathMemory"}] = &FreeBytes;
    // Calls osVersion() on each request, so it answers the value set last, not the one at
    // installation.
    methods[{nativeUtilClass, "getOSVersion"}] = [](const NativeArguments&) -> NativeValue { return osVersion(); };
    methods[{nativeUtilClass, "startVibrator"}] = [](const NativeArguments& arguments) -> NativeValue {
        // The duration is at index 1: a list of "activity" and 200 logs 200 milliseconds. Nothing
        // vibrates.
        Log("vibrate", "", {{"milliseconds", IntegerArgument(arguments, 1)}});
        return {};
    };
    methods[{consentClass, "showGDPRDialog"}] = [](const NativeArguments& arguments) -> NativeValue {
        // Index 1 names the scene object that receives the answer; a wrong argument throws before
        // the dialog logs or posts.
        LocalConsentDialog::Show(TextArgument(arguments, 1));
        return {};
    };
    // The native ad test screen opens over nothing here; its commands are posted by hand.
    methods[{testUtilClass, "showAdTestUI"}] = [](const NativeArguments& arguments) -> NativeValue {
        Log("call", "QuzelTestUtil.showAdTestUI", {{"receiver", TextArgument(arguments, 1)}});
        return {};
    };
    methods[{attributionClass, "getInstance"}] = [](const NativeArguments&) -> NativeValue { return "attribution"; };
    methods[{attributionClass, "getDeviceId"}] = [](const NativeArguments&) -> NativeValue {
        return LocalAttribution::deviceId;
    };
    methods[{referrerClass, "saveInstallReferrer"}] = &SaveReferrer;
    methods[{referrerClass, "getInstallReferrer"}] = &ReadReferrer;
    // Logs the connection and nothing more: no referrer is fetched or stored by it.
    methods[{referrerApiClass, "startConnection"}] = [](const NativeArguments&) -> NativeValue {
        Log("install_referrer", "connect");
        return {};
    };
}

} // namespace platform
