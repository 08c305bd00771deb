/*
 * Brings up the outside services once the player's consent is known or the wait for it ends. The
 * consent answer, the timeout and the tracking callbacks all lead to StartServices(), where
 * servicesStarted separates the one full start from later calls that only refresh settings.
 * Progress is kept in static flags, which AreServicesReady() reads together with the social SDK's
 * own state. Some services finish in callbacks, so a started service need not be ready yet.
 */
#include "game/sdk/SdkIntegrateManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "game/core/CallLog.h"
#include "game/sdk/AdsAndStore.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/QUZELUniversalLinks.h"
#include "game/sdk/QuzelGDPRUtils.h"
#include "game/sdk/QuzelNativeUtil.h"
#include "platform/analytics/LocalCrashReports.h"
#include "platform/analytics/LocalSocialSdk.h"

namespace Game {

namespace {

constexpr const char* kAdChannel = "Oversea_GP";

platform::LocalSocialSdk& Social() { return platform::LocalSocialSdk::Instance(); }

const char* BoolText(bool value) { return value ? "True" : "False"; }

// May be null, so callers test it before use; without it debug logging is off and the test view
// counts as closed.
AdsAndStore* Links() { return AdsAndStore::Get(); }

bool AdTestViewOpen() { return Links() && Links()->AdTestViewOpen(); }

} // namespace

// The flags are static and would otherwise carry over into the next engine run, where
// servicesStarted would block the full start.
void SdkIntegrateManager::ResetForNewRun() {
    consentGiven = trackingAuthorized = adsInitialized = servicesStarted = consentAnswered = false;
    crashReportingReady = crashReportingChecked = false;
    QuzelGDPRUtils::onGDPRAgreeEvent.Remove(&OnConsentAnswer);
}

void SdkIntegrateManager::DebugLog(const std::string& message) {
    if (Links() && Links()->DebugLogOpen()) engine::Debug::Log(std::string(logTag) + "  " + message);
}

void SdkIntegrateManager::Initialize() {
    // The static local is initialised once, so repeated calls of Initialize() register a single
    // reset hook.
    static const bool resetHooked = (engine::Engine::AddResetHook(&ResetForNewRun), true);
    (void)resetHooked;
    engine::Debug::Log("SdkIntegrateManager.Initialize() init start");
    QuzelGDPRUtils::Initialize();
    // Removing the handler before adding it keeps one subscription when Initialize() runs again;
    // two would handle each answer twice.
    QuzelGDPRUtils::onGDPRAgreeEvent.Remove(&OnConsentAnswer);
    QuzelGDPRUtils::onGDPRAgreeEvent.Add(&OnConsentAnswer);
    if (QuzelGDPRUtils* consent = QuzelGDPRUtils::Instance()) {
        consent->showGDPRDialog(QuzelGDPRUtils::objectName);
        consent->Invoke("ConsentTimeout", consentTimeoutSeconds, &OnConsentTimeout);
    }
    engine::Debug::Log("SdkIntegrateManager.Initialize() init finish");
}

// An answer that comes after the timeout is still recorded, and StartServices() then takes its
// refresh branch instead of starting everything again.
void SdkIntegrateManager::OnConsentAnswer(bool consent) {
    consentAnswered = true;
    consentGiven = consent;
    StartServices(consent, TrackingAuthStatus::NotDetermined);
}

void SdkIntegrateManager::OnConsentTimeout() {
    // The timer is not cancelled by an answer, so it checks here. servicesStarted covers the case
    // where a tracking callback has already started the services without a consent answer.
    if (consentAnswered || servicesStarted) return;
    engine::Debug::LogWarning("SdkIntegrateManager: no consent answer, the services start without consent");
    StartServices(false, TrackingAuthStatus::NotDetermined);
}

void SdkIntegrateManager::RecordTracking(TrackingAuthStatus status) {
    // Just the two definite answers are recorded. The consent path passes NotDetermined, which
    // must leave an earlier tracking result untouched.
    if (status != TrackingAuthStatus::Denied && status != TrackingAuthStatus::Authorized) return;
    trackingAuthorized = status == TrackingAuthStatus::Authorized;
    if (engine::PlayerPrefs::GetInt("hadReportTrackingResultKey", 0) == 0)
        engine::PlayerPrefs::SetInt("hadReportTrackingResult", trackingAuthorized ? 1 : 2);
}

void SdkIntegrateManager::StartServices(bool consent, TrackingAuthStatus status) {
    RecordTracking(status);
    if (servicesStarted) {
        ApplySocialSettings(consent);
        if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ShareIdentitiesWithAttribution();
    } else {
        // Set before the services start, so a call that comes back here during start-up takes the
        // refresh branch and cannot start them twice.
        servicesStarted = true;
        StartEachService(consent);
    }
    DebugLog(std::string("QuzelGDPRUtils_OnGDPRAgreeEvent --- ") + BoolText(consent));
}

void SdkIntegrateManager::StartEachService(bool consent) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->Init();
    StartSocial(consent);
    StartCrashReports();
    // The ad module first, so its handlers are attached when the facade connects its implementation.
    if (Links()) Links()->InitAds();
    // While the ad test view is open the facade stays unstarted; AreServicesReady() accepts that
    // case, so launch does not wait for it.
    if (!AdTestViewOpen()) InitAdsManager(consent);
    if (Links()) Links()->StartStore();
    if (QUZELUniversalLinks* links = QUZELUniversalLinks::Instance()) links->InitUniversalLinksController();
}

void SdkIntegrateManager::StartSocial(bool consent) {
    if (Social().IsInitialized()) {
        ApplySocialSettings(consent);
        return;
    }
    // The consent is captured by value because the completion callback may run after this function
    // has returned. The settings are applied there, once initialisation has completed.
    Social().Init(
        [consent] {
            DebugLog(engine::Format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                                    BoolText(Social().IsLoggedIn()), BoolText(Social().IsInitialized())));
            ApplySocialSettings(consent);
        },
        &OnSocialVisibility);
}

// Advertiser id collection and tracking follow the consent: without it they stay off.
void SdkIntegrateManager::ApplySocialSettings(bool consent) {
    Social().SetAdvertiserIdCollection(consent);
    Social().SetAdvertiserTracking(consent);
    // Automatic event logging stays off whatever the consent; the game sends its events
    // explicitly.
    Social().SetAutoLogAppEvents(false);
    Social().ActivateApp();
}

// The social SDK's screen over the game holds its time and sound until the game shows again.
void SdkIntegrateManager::OnSocialVisibility(bool shown) {
    engine::Time::SetTimeScale(shown ? 1.0f : 0.0f);
    engine::AudioSystem::SetPaused(!shown);
    if (!shown) {
        Social().LogAppEvent("app_background", std::nullopt, {});
    } else if (Social().IsInitialized()) {
        // The hide and show callback can arrive before initialisation is complete, so activation
        // is guarded.
        Social().ActivateApp();
    }
}

// A failed check leaves the crash reports off but counts as answered, so start-up goes on.
void SdkIntegrateManager::StartCrashReports() {
    platform::LocalCrashReports::Instance().CheckAndFixDependenciesAsync([](platform::DependencyStatus status) {
        if (status != platform::DependencyStatus::Available) {
            engine::Debug::LogError("Could not resolve all crash report dependencies: " +
                                    std::to_string(static_cast<int>(status)));
        } else {
            platform::LocalCrashReports::Instance().SetReportUncaughtExceptionsAsFatal(true);
            platform::LocalCrashReports::Instance().SetAnalyticsCollectionEnabled(true);
            // Set before crashReportingChecked, so a reader that sees the check as answered also
            // sees its final result. Both flags are atomic.
            crashReportingReady = true;
        }
        crashReportingChecked = true;
    });
}

void SdkIntegrateManager::InitAdsManager(bool consent) {
    if (adsInitialized) return;
    // Marks the facade as started, not as finished, and is set first so that a nested call returns
    // at once.
    adsInitialized = true;
    engine::Debug::Log(std::string("SdkIntegrateManager InitAdsManager type = ") + kAdChannel);
    CallLog::Record(std::string("QUZELAdManager.Initialize(") + kAdChannel + "," + BoolText(consent) + ")");
    if (Links()) Links()->InitMediation(consent);
    engine::Debug::Log(std::string("SdkIntegrateManager InitAdsManager end type = ") + kAdChannel);
}

void SdkIntegrateManager::HandleTrackingNotDetermined() {
    StartServices(consentGiven, TrackingAuthStatus::NotDetermined);
}

void SdkIntegrateManager::HandleOnTrackingAuthorizationCompleted(TrackingAuthStatus status) {
    engine::Debug::Log("HandleOnTrackingAuthorizationCompleted status: " + TrackingAuthStatusName(status));
    StartServices(consentGiven, status);
}

bool SdkIntegrateManager::AreServicesReady() {
    // Uses crashReportingChecked rather than crashReportingReady, so a failed dependency check
    // does not hold up the launch.
    return Social().IsInitialized() && crashReportingChecked && (adsInitialized || AdTestViewOpen());
}

void SdkIntegrateManager::OnSocialLoginResult(const SocialLoginResult& result) {
    if (result.error.empty() && !result.cancelled) DebugLog("social login succeeded, user id " + result.userId);
}

// An empty or unreadable version gives false, so an unknown system counts as older than the one
// asked for. The comparison is inclusive.
bool SdkIntegrateManager::IsOSVersionAtLeast(float version) {
    const std::string text = QuzelNativeUtil::GetOSVersion();
    if (text.empty()) return false;
    float parsed = 0.0f;
    if (!engine::TryParseFloat(text, parsed)) return false;
    return parsed >= version;
}

} // namespace Game
