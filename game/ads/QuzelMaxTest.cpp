/*
 * Drives the wrapper's operations from one table of labels and member functions, which both Press
 * and the on-screen panel read, so the two offer the same buttons. Awake runs the SDK start-up
 * before Start builds the panel. Each operation logs its name and calls MaxManager directly, and
 * OnDestroy detaches the event log handlers.
 */
#include "game/ads/QuzelMaxTest.h"

#include "engine/core/Debug.h"
#include "game/ads/AdTestPanel.h"
#include "game/ads/MaxEventLogger.h"
#include "game/ads/MaxManager.h"
#include "game/ads/QUZELAdSetting.h"
#include "game/sdk/SdkIntegrateManager.h"

namespace Game {

const std::vector<std::pair<std::string, QuzelMaxTest::Operation>>& QuzelMaxTest::Buttons() {
    static const std::vector<std::pair<std::string, Operation>> buttons = {
        {"LoadInterstitial", &QuzelMaxTest::LoadInterstitial},
        {"showInterstitial", &QuzelMaxTest::showInterstitial},
        {"LoadRewardedAd", &QuzelMaxTest::LoadRewardedAd},
        {"showRewardedAd", &QuzelMaxTest::showRewardedAd},
        {"ShowBanner", &QuzelMaxTest::ShowBanner},
        {"HideBanner", &QuzelMaxTest::HideBanner},
    };
    return buttons;
}

bool QuzelMaxTest::Press(const std::string& label) {
    for (const auto& [name, operation] : Buttons()) {
        // The comparison is exact and case-sensitive: "showInterstitial" runs its operation, while
        // "ShowInterstitial" finds nothing and returns false.
        if (name != label) continue;
        (this->*operation)();
        return true;
    }
    return false;
}

void QuzelMaxTest::Log(const std::string& name) { engine::Debug::Log("!!!!!" + name); }

void QuzelMaxTest::LoadInterstitial() {
    Log("LoadInterstitial");
    MaxManager::Instance().RequestInterstitialAd(QUZELAdSetting::testInterstitialAdUnitId(), false);
}

void QuzelMaxTest::showInterstitial() {
    Log("showInterstitial");
    // The ad is requested without asking IsInterstitialReady first, so a press before the load has
    // finished leaves the outcome to the wrapper.
    MaxManager::Instance().ShowInterstitialAd(0, 0, 0, 0);
}

void QuzelMaxTest::LoadRewardedAd() {
    Log("LoadRewardedAd");
    MaxManager::Instance().RequestRewardedVideoAd(QUZELAdSetting::testRewardedAdUnitId(), false);
}

void QuzelMaxTest::showRewardedAd() {
    Log("showRewardedAd");
    MaxManager::Instance().ShowRewardedVideoAd(0, 0, 0, 0);
}

void QuzelMaxTest::ShowBanner() {
    Log("ShowBanner");
    MaxManager::Instance().ShowBanner(0, 0, 0, 0);
}

void QuzelMaxTest::HideBanner() {
    Log("HideBanner");
    MaxManager::Instance().HideBanner();
}

void QuzelMaxTest::OnSdkInitialized(const platform::MediationConfiguration&) {
    // Attaches only while no handlers are held, so a second notice does not double the log lines.
    if (detachers_.empty()) detachers_ = MaxEventLogger::Attach("!!!!!");
}

void QuzelMaxTest::Awake() { SdkIntegrateManager::Initialize(); }

void QuzelMaxTest::Start() {
    std::vector<AdTestPanel::Entry> entries;
    // Each entry keeps its own copy of the member pointer but shares this component, so the
    // panel's callbacks must not run after the component is gone.
    for (const auto& button : Buttons())
        entries.emplace_back(button.first, [this, operation = button.second] { (this->*operation)(); });
    panelButtons_ = AdTestPanel::Build(*gameObject(), entries);
}

void QuzelMaxTest::OnDestroy() {
    for (const auto& detach : detachers_) detach();
    detachers_.clear();
}

} // namespace Game
