/*
 * Finds native classes by name and hands them out as light handles. The getters pick a name from a
 * fixed table by Row index and go through LoadClass to FindClass, which asks the native bridge
 * whether the class exists. An empty optional means it does not, so callers check before using the
 * handle. CurrentActivity uses the same path to fetch the activity text that other native calls
 * pass as an argument.
 */
#include "game/sdk/QuzelJavaBridge.h"

#include "engine/core/Debug.h"
#include "platform/native/LocalNativeClasses.h"
#include "platform/native/NativeBridge.h"

namespace Game {

namespace {

// Positions in the ClassNames table, listing just the rows used here, hence the gaps. Inserting or
// removing a name in the table shifts the rows after it, and these values must follow.
enum Row : std::size_t {
    kPlayer = 0,
    kBitmapUtil = 1,
    kCommons = 2,
    kReportUtils = 3,
    kAdUtils = 5,
    kNativeUtil = 6,
    kApkDownloadManager = 12,
    kTestUtil = 15,
    kShortVideoAdUtil = 16,
};

} // namespace

platform::NativeValue NativeClass::CallStatic(const std::string& method,
                                              const platform::NativeArguments& arguments) const {
    // The handle holds no native reference, just the name, which is passed on again with each
    // call.
    return platform::NativeBridge::CallStatic(name, method, arguments);
}

const std::array<std::string, 23>& QuzelJavaBridge::ClassNames() {
    // Built on the first call, so static initialisers elsewhere can use the table whatever their
    // order.
    static const std::array<std::string, 23> names = {
        platform::LocalNativeClasses::playerClass,
        "com.quzel.base.util.BitmapUtil",
        "com.quzel.base.util.Commons",
        "com.quzel.internalpush.QuzelReportUtils",
        "com.quzel.CJavaBridge",
        "com.quzel.ad.AdUtils",
        "com.quzel.base.util.QuzelNativeUtil",
        "com.quzel.internalpush.QuzelNativeUtil",
        "com.quzel.internalpush.QuzelPromotionUtils",
        "com.quzel.data.EngineDataReport",
        "com.quzel.internalpush.CloudHeplerProxy",
        "com.quzel.base.util.SystemProperty",
        "com.quzel.base.util.ApkDownload.ApkDownloadManager",
        "com.quzel.ad.MediationAdapterUtils",
        "com.quzel.ad.MediationAdUtils",
        "com.quzel.QuzelTestUtil",
        "com.quzel.ad.ShortVideoAdUtil",
        "com.quzel.ad.ExchangeInterstitial",
        "com.quzel.ad.ExchangeInterstitialV2",
        "com.quzel.ad.VideoNetworkInterstitialAdapter",
        "com.quzel.ad.VideoNetworkRewardedAdapter",
        "quzel_ads",
        "quzelios_ads",
    };
    return names;
}

// Silent when the class is missing, which suits callers that log their own message; LoadClass adds
// a warning.
std::optional<NativeClass> QuzelJavaBridge::FindClass(const std::string& name) {
    if (!platform::NativeBridge::HasClass(name)) return std::nullopt;
    return NativeClass{name};
}

std::optional<NativeClass> QuzelJavaBridge::LoadClass(const std::string& name) {
    std::optional<NativeClass> found = FindClass(name);
    if (!found) engine::Debug::LogWarning("class not found " + name);
    return found;
}

// No native instance is made: the result is the same class handle that LoadClass gives.
std::optional<NativeClass> QuzelJavaBridge::CreateObject(const std::string& name) { return LoadClass(name); }

// The getters keep nothing, so each call repeats the lookup, and the warning if the class is
// missing.
std::optional<NativeClass> QuzelJavaBridge::GetBitmapUtilClass() { return LoadClass(ClassNames()[kBitmapUtil]); }
std::optional<NativeClass> QuzelJavaBridge::GetCommonsClass() { return LoadClass(ClassNames()[kCommons]); }
std::optional<NativeClass> QuzelJavaBridge::GetReportUtilsClass() { return LoadClass(ClassNames()[kReportUtils]); }
std::optional<NativeClass> QuzelJavaBridge::GetAdUtilsClass() { return LoadClass(ClassNames()[kAdUtils]); }
std::optional<NativeClass> QuzelJavaBridge::GetNativeUtilClass() { return LoadClass(ClassNames()[kNativeUtil]); }
std::optional<NativeClass> QuzelJavaBridge::GetApkDownloadManagerClass() {
    return LoadClass(ClassNames()[kApkDownloadManager]);
}
std::optional<NativeClass> QuzelJavaBridge::GetTestUtilClass() { return LoadClass(ClassNames()[kTestUtil]); }
std::optional<NativeClass> QuzelJavaBridge::CreateShortVideoAdUtil() {
    return CreateObject(ClassNames()[kShortVideoAdUtil]);
}

const std::string& QuzelJavaBridge::CurrentActivity() {
    // The lambda runs once, on the first call, and its result is kept for the rest of the process.
    // That includes the empty string returned when the class is missing, the call fails or the
    // answer is not text.
    static const std::string activity = [] {
        std::optional<NativeClass> player = LoadClass(ClassNames()[kPlayer]);
        if (!player) return std::string();
        try {
            const platform::NativeValue value = player->CallStatic("currentActivity");
            const auto* text = std::get_if<std::string>(&value);
            return text ? *text : std::string();
        } catch (const platform::NativeCallError& error) {
            // The error stops here, so callers building an argument list get an empty string
            // instead of an exception.
            engine::Debug::LogWarning(error.what());
            return std::string();
        }
    }();
    return activity;
}

} // namespace Game
