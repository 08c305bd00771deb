#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/ads/AdStrategyModule.h"
#include "game/ads/AdsConditionMgr.h"
#include "game/ads/AdsMgr.h"
#include "game/ads/QUZELAbstractAd.h"
#include "game/ads/QUZELAdManager.h"
#include "game/net/StatKey.h"
#include "game/net/UserDataManager.h"
#include "game/sdk/QUZELThreadDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// What a scripted ad service reports after a show, in order.
enum class AdEvent {
    InterstitialOpening,
    InterstitialClick,
    InterstitialClosed,
    InterstitialShowFailed,
    RewardOpening,
    Rewarded,
    RewardDenied,
    RewardClosed,
    RewardShowFailed,
    NativeClosed,
};

// An ad implementation driven by the test: what is ready, what each show reports afterwards
// (queued through the main-thread dispatcher, so a frame delivers it) and the shows asked for.
class ScriptedAd : public QUZELAbstractAd {
public:
    bool interstitialReady = false;
    bool nativeReady = false;
    bool rewardedReady = false;
    bool refuseShows = false;
    std::vector<AdEvent> interstitialEvents{AdEvent::InterstitialOpening, AdEvent::InterstitialClosed};
    std::vector<AdEvent> nativeEvents{AdEvent::NativeClosed};
    std::vector<AdEvent> rewardedEvents{AdEvent::RewardOpening, AdEvent::Rewarded, AdEvent::RewardClosed};
    std::vector<std::string> shows;
    int closeButtonDelay = -1;

    void Initialize(bool, const std::string&, const std::string&, const std::string&) override {}
    void RequestBanner() override {}
    void ShowBannerView() override {}
    void HiddenBannerView() override {}
    bool IsBannerViewReady() override { return false; }
    float GetAdaptiveBannerHeight(float) override { return 0; }
    bool IsTablet() override { return false; }
    bool ShowInterstitialAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) override {
        return Show("interstitial", interstitialReady, interstitialEvents);
    }
    bool IsInterstitialReady() override { return interstitialReady; }
    void RequestInterstitialAd(std::int32_t) override {}
    bool IsRewardedVideoReady() override { return rewardedReady; }
    bool ShowRewardedVideoAd(std::int64_t, std::int32_t, std::int32_t, std::int32_t) override {
        return Show("rewarded", rewardedReady, rewardedEvents);
    }
    void RequestRewardedVideoAd(std::int32_t) override {}
    void SetCloseButtonDelay(std::int32_t seconds) override { closeButtonDelay = seconds; }
    void RequestNativeAd() override {}
    bool ShowNativeAd() override { return Show("native", nativeReady, nativeEvents); }
    bool HideNativeAd() override { return false; }
    bool IsNativeAdReady() override { return nativeReady; }
    void Destroy() override {}
    void SetAdaptersDebug() override {}
    void ValidateIntegration() override {}

    // Raises one event now, as the service would.
    void Raise(AdEvent event) {
        switch (event) {
        case AdEvent::InterstitialOpening:
            switchQUZELAbstractAdInterstitialOnAdOpening();
            break;
        case AdEvent::InterstitialClick:
            switchQUZELAbstractAdInterstitialOnAdClick();
            break;
        case AdEvent::InterstitialClosed:
            switchQUZELAbstractAdInterstitialOnAdClosed();
            break;
        case AdEvent::InterstitialShowFailed:
            switchQUZELAbstractAdInterstitialShowFailed();
            break;
        case AdEvent::RewardOpening:
            switchQUZELAbstractAdRewardVideoOnAdOpening();
            break;
        case AdEvent::Rewarded:
            switchQUZELAbstractAdRewardVideoOnAdRewarded(true);
            break;
        case AdEvent::RewardDenied:
            switchQUZELAbstractAdRewardVideoOnAdRewarded(false);
            break;
        case AdEvent::RewardClosed:
            switchQUZELAbstractAdRewardVideoOnAdClosed();
            break;
        case AdEvent::RewardShowFailed:
            switchQUZELAbstractAdRewardVideoShowFailed();
            break;
        case AdEvent::NativeClosed:
            switchQUZELAbstractOnNativeAdClosed();
            break;
        }
    }
    void RaiseRevenue(const std::string& unitId, const AdRevenueRecord& record) {
        switchQUZELAbstractAdRevenuePaid(unitId, record);
    }

private:
    bool Show(const std::string& kind, bool ready, const std::vector<AdEvent>& events) {
        if (!ready || refuseShows) return false;
        shows.push_back(kind);
        engine::Ref<ScriptedAd> self(this);
        for (AdEvent event : events)
            QUZELThreadDispatcher::RunOnMainThread([self, event] {
                if (self) self->Raise(event);
            });
        return true;
    }
};

// The real ad module, rules and strategy over a scripted ad service connected to the facade.
struct AdsScript {
    AdsScript() {
        QUZELThreadDispatcher::Initialize();
        ads->Init();
        service = &ConnectScripted();
    }
    // A scripted service in place of the one the facade has (a booted game's).
    static ScriptedAd& ConnectScripted() {
        engine::GameObject* holder = engine::GameObject::Create("ScriptedAd");
        engine::DontDestroyOnLoad(holder); // scene loads keep it, as they keep the game's
        auto* service = holder->AddComponent<ScriptedAd>();
        QUZELAdManager::Instance().Connect(*service, true, "", "", "");
        return *service;
    }
    // The ad-choice dialog was due and enough parts are finished, so interstitials follow the rules.
    static void AllowInterstitials(UserDataManager& store) {
        store.SetInt(AdsConditionMgr::kActiveShowAdChoiceKey, 1, false, StoreCategory::CheckInAndMovedKeys);
        store.SetStatInt(StatKey::PartFinish, 10, StoreCategory::Statistics);
        store.SetStatInt(StatKey::DayPartFinish, 10, StoreCategory::Statistics);
    }

    // A buyer from the sample source whose row hides the level-up, daily-activity and check-in videos.
    static void HideRewardedButtons(UserDataManager& store) {
        engine::PlayerPrefs::SetString("af_media_source", "organic");
        store.SetStatInt(StatKey::IapPurchaseNum, 1, StoreCategory::Statistics);
    }

    std::unique_ptr<AdsMgr> ads = std::make_unique<AdsMgr>();
    AdStrategyModule strategy;
    ScriptedAd* service = nullptr;
};

} // namespace Game::Testing
