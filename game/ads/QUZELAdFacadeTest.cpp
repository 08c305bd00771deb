/*
 * Drives the ad facade by hand and writes its events to the debug log. A static table maps labels
 * to facade calls; Start builds the panel from it, and a click goes through Press just like a
 * direct call by label. Start also attaches a logger to each watched facade event and keeps the
 * function that removes it, which OnDestroy runs.
 */
#include "game/ads/QUZELAdFacadeTest.h"

#include "engine/core/Debug.h"
#include "game/ads/AdTestPanel.h"
#include "game/ads/QUZELAdManager.h"

namespace Game {

namespace {

// Attaches a logger and returns the function that removes it. That function refers to the event by
// reference, so the event must outlive it; the facade's events do, being static. The name is
// copied into the handler because the parameter is gone by the time the event fires.
template <class... Args>
std::function<void()> LogEvent(engine::Event<Args...>& event, std::string name) {
    const auto id = event.Add([name](Args... args) {
        std::string line = "CP:" + name;
        // Prints a value just for an event with a single bool: a reward raised with true logs
        // "CP:RewardVideoOnAdRewarded True". Other arguments, such as the revenue record, are
        // dropped.
        if constexpr (sizeof...(Args) == 1 && (std::is_same_v<Args, bool> && ...))
            ((line += std::string(" ") + (args ? "True" : "False")), ...);
        engine::Debug::Log(line);
    });
    return [&event, id] { event.Remove(id); };
}

// Looked up at each press, so building the button table does not create the facade.
QUZELAdManager& Facade() { return QUZELAdManager::Instance(); }

} // namespace

const std::vector<std::pair<std::string, std::function<void()>>>& QUZELAdFacadeTest::Buttons() {
    // The isReady and show entries discard the returned bool, so a press logs the label but not
    // the answer.
    static const std::vector<std::pair<std::string, std::function<void()>>> buttons = {
        {"", [] {}},
        {"banner load", [] { Facade().RequestBanner(); }},
        {"banner show", [] { Facade().ShowBannerView(); }},
        {"banner hide", [] { Facade().HiddenBannerView(); }},
        {"interstitial load", [] { Facade().RequestInterstitialAd(0); }},
        {"interstitial isReady", [] { Facade().IsInterstitialReady(); }},
        {"interstitial show", [] { Facade().ShowInterstitialAd(0, 0, 0, 0); }},
        {"video isReady", [] { Facade().IsRewardedVideoReady(); }},
        {"video show", [] { Facade().ShowRewardedVideoAd(0, 0, 0, 0); }},
        {"ValidateIntegration", [] { Facade().ValidateIntegration(); }},
        {"SetAdaptersDebug", [] { Facade().SetAdaptersDebug(); }},
    };
    return buttons;
}

bool QUZELAdFacadeTest::Press(const std::string& label) {
    for (const auto& [name, call] : Buttons()) {
        if (name != label) continue;
        // Logged before the call, so the label stands above whatever the call itself logs.
        engine::Debug::Log(label);
        call();
        return true;
    }
    return false;
}

void QUZELAdFacadeTest::Awake() { engine::Debug::Log("QUZELAdFacadeTest start"); }

void QUZELAdFacadeTest::Start() {
    std::vector<AdTestPanel::Entry> entries;
    // Each button copies its label and finds its call again through Press, so labels must be
    // unique: the first match wins.
    for (const auto& button : Buttons()) entries.emplace_back(button.first, [label = button.first] { Press(label); });
    panelButtons_ = AdTestPanel::Build(*gameObject(), entries);
    using F = QUZELAdManager;
    // Show failures, the can-not-show event and a rewarded video's failed load are not subscribed,
    // so their absence from the log does not mean they didn't happen.
    detachers_ = {
        LogEvent(F::QUZELAdManagerAdBannerOnAdLoaded, "BannerOnAdLoaded"),
        LogEvent(F::QUZELAdManagerAdBannerOnAdFailedToLoad, "BannerOnAdFailedToLoad"),
        LogEvent(F::QUZELAdManagerAdBannerOnAdClick, "BannerOnAdClick"),
        LogEvent(F::QUZELAdManagerAdBannerOnAdOpening, "BannerOnAdOpening"),
        LogEvent(F::QUZELAdManagerAdBannerOnAdClosed, "BannerOnAdClosed"),
        LogEvent(F::QUZELAdManagerAdBannerOnAdLeavingApplication, "BannerOnAdLeavingApplication"),
        LogEvent(F::QUZELAdManagerAdInterstitialOnAdLoaded, "InterstitialOnAdLoaded"),
        LogEvent(F::QUZELAdManagerAdInterstitialOnAdFailedToLoad, "InterstitialOnAdFailedToLoad"),
        LogEvent(F::QUZELAdManagerAdInterstitialOnAdOpening, "InterstitialOnAdOpening"),
        LogEvent(F::QUZELAdManagerAdInterstitialOnAdClosed, "InterstitialOnAdClosed"),
        LogEvent(F::QUZELAdManagerAdInterstitialOnAdClick, "InterstitialOnAdClick"),
        LogEvent(F::QUZELAdManagerAdRewardVideoOnAdLoaded, "RewardVideoOnAdLoaded"),
        LogEvent(F::QUZELAdManagerAdRewardVideoOnAdClosed, "RewardVideoOnAdClosed"),
        LogEvent(F::QUZELAdManagerAdRewardVideoOnAdOpening, "RewardVideoOnAdOpening"),
        LogEvent(F::QUZELAdManagerAdRewardVideoOnAdRewarded, "RewardVideoOnAdRewarded"),
        LogEvent(F::QUZELAdManagerAdRewardVideoOnAdClick, "RewardVideoOnAdClick"),
        LogEvent(F::QUZELAdManagerOnNativeAdClosed, "OnNativeAdClosed"),
        LogEvent(F::QUZELAdManagerAdRevenuePaid, "AdRevenuePaid"),
    };
}

void QUZELAdFacadeTest::OnDestroy() {
    // The static events outlive this panel. Without the removal the loggers would go on writing,
    // and a panel opened again would log each event twice.
    for (const auto& detach : detachers_) detach();
    detachers_.clear();
}

} // namespace Game
