#pragma once

#include "engine/text/Json.h"
#include "game/ads/AdFormat.h"
#include "game/ads/AdShownKind.h"
#include "game/ads/InterstitialAdScene.h"
#include "game/ads/RewardAdScene.h"
#include "game/core/Singleton.h"
#include "game/core/types/AdShowResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Game {

// The game's entry to advertising: rewarded videos per placement and interstitials at two game
// moments, each answered once through its stored callback. It asks the placement rules and the
// strategy, falls back between interstitial, native and rewarded, and turns facade events and
// revenue notices into results, analytics events and revenue milestones.
class AdsMgr : public Singleton<AdsMgr> {
public:
    using ResultCallback = std::function<void(AdShowResult result, int code)>;
    using InterstitialCallback = std::function<void(AdShowResult result)>;

    static constexpr std::int32_t kNotReadyCode = 204;
    static constexpr const char* revenue001SumKey = "ad_revenue001SumKey";
    static constexpr const char* revenue002SumKey = "ad_revenue002SumKey";
    static constexpr const char* revenue005SumKey = "ad_revenue005SumKey";
    static constexpr const char* revenue010SumKey = "ad_revenue010SumKey";

    InterstitialAdScene interstitialScene = InterstitialAdScene::None;
    RewardAdScene rewardScene = RewardAdScene::None;
    std::string nativeAdNetwork;
    InterstitialCallback interstitialCallback;
    ResultCallback rewardCallback;
    std::function<void(bool)> bannerCallback;
    bool isRewardVideoAdOpen = false;
    bool rewardFailureHandled = false;
    bool isInterstitialShowing = false;
    std::int32_t adTimeInterval = 0;
    engine::Json lastRevenueInfo = engine::Json::object();
    AdShownKind lastAdKind = AdShownKind::None;
    std::int32_t rewardErrorCode = 0;
    bool eventsRegistered = false;

    AdsMgr() = default;
    ~AdsMgr() override;

    // Copies ad_time_interval and attaches the facade handlers once.
    void Init();
    // Shows a rewarded video; true when it is on screen. Results reach the callback.
    bool ShowRewardVideo(RewardAdScene scene, int context1, int context2, int context3, const ResultCallback& onResult);
    // Asks the rules and the strategy, then shows an interstitial, native ad or rewarded video.
    void ShowInterstitial(InterstitialAdScene scene, const InterstitialCallback& onResult,
                          const ResultCallback& onRewardResult);
    bool IsInterstitialOrNativeReady() const;
    bool IsInterstitialReady() const;
    bool IsNativeReady() const;
    bool IsRewardedReady() const;
    bool IsRewardedReady(const std::string&) const { return IsRewardedReady(); }
    // Asks the facade to load an interstitial when none is ready.
    void RequestInterstitialAd();
    float GetAdaptiveBannerHeight(float width) const;
    bool IsTablet() const;
    double GetRevenueForFormat(AdFormat format) const;
    // Only logs the banner request and its text; nothing shows banners.
    void RequestBanner(const std::string& text);
    // Orders integers larger first: below 0 when a goes before b, 0 when equal.
    static int CompareLargerFirst(std::int32_t a, std::int32_t b);

    // The revenue steps of one paid impression.
    void HandleAdRevenuePaid(const std::string& unitId, const engine::Json& record);
    // The show failure of the current rewarded request, reported once.
    void HandleRewardVideoShowException();

private:
    enum class Kind {
        Interstitial,
        Native,
        Rewarded
    };

    void RegisterAdEvents();
    bool ShowByStrategy(InterstitialAdScene scene);
    bool Ready(Kind kind) const;
    bool ShowKind(Kind kind, InterstitialAdScene scene, bool counted);
    void EndInterstitial(AdShowResult result);
    void OnRewardedDecision(bool shouldReward);
    void ReportRevenueEvents(const engine::Json& record);
    void SendAdImpression(const engine::Json& record);
    void AccumulateRevenue(const char* key, double amount, double threshold, const char* eventName);
    static void Log(const std::string& text);

    std::vector<std::function<void()>> detachers_;
};

} // namespace Game
