#pragma once

#include "game/sdk/TrackingAuthStatus.h"

#include <atomic>
#include <string>

namespace Game {

// Result of a social SDK login.
struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
    std::string userId;
};

// The SDK start-up chain: shows the consent dialog and, once it is answered (or its wait times
// out), starts analytics, the social SDK, the crash reports, the ad module and facade, the payment
// set-up and the universal links, each once; stores the tracking result and answers whether the
// services are ready for the launch step.
class SdkIntegrateManager {
public:
    static constexpr const char* logTag = "sdk_integrate_speeded_up";
    // Seconds the chain waits for the consent answer before it starts without consent.
    static constexpr float consentTimeoutSeconds = 10.0f;

    static inline bool consentGiven = false;
    static inline bool trackingAuthorized = false;
    static inline bool adsInitialized = false;
    static inline std::atomic<bool> crashReportingReady = false;
    // The crash-report dependency check has answered, whatever its result.
    static inline std::atomic<bool> crashReportingChecked = false;
    static inline bool servicesStarted = false;
    static inline bool consentAnswered = false;

    // Shows the consent dialog; its answer starts the services.
    static void Initialize();
    // Records the tracking result, starts each service the first time and re-applies the consent later.
    static void StartServices(bool consent, TrackingAuthStatus status);
    // Starts the services with the consent known so far and an undetermined tracking status.
    static void HandleTrackingNotDetermined();
    static void HandleOnTrackingAuthorizationCompleted(TrackingAuthStatus status);
    // Social SDK initialised, crash reports checked and the ad facade started.
    static bool AreServicesReady();
    static void OnSocialLoginResult(const SocialLoginResult& result);
    static bool IsOSVersionAtLeast(float version);
    // Starts the ad facade once.
    static void InitAdsManager(bool consent);

private:
    static void OnConsentAnswer(bool consent);
    static void OnConsentTimeout();
    static void RecordTracking(TrackingAuthStatus status);
    static void StartEachService(bool consent);
    static void StartSocial(bool consent);
    static void ApplySocialSettings(bool consent);
    static void OnSocialVisibility(bool shown);
    static void StartCrashReports();
    static void DebugLog(const std::string& message);
    static void ResetForNewRun();
};

} // namespace Game
