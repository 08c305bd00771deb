#pragma once

#include "platform/ads/MediationSdk.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace platform {

// A mediation SDK that runs on this machine: every callback is delivered on its own worker
// thread, loads fill unless scripted otherwise, and shows play out a scripted ending. A
// presenter, when set, "shows" each ad on the calling thread and reports when it has closed.
class LocalMediationSdk : public MediationSdk {
public:
    static constexpr std::int32_t kNoFill = 204;

    struct LoadOutcome {
        bool fill = true;
        std::int32_t code = 0;
        bool answers = true; // false: the load never ends
        static LoadOutcome Fill() { return {true, 0}; }
        static LoadOutcome NoFill() { return {false, kNoFill}; }
        static LoadOutcome Error(std::int32_t code) { return {false, code}; }
        static LoadOutcome Pending() { return {false, 0, false}; }
    };

    enum class Ending {
        RewardThenClose,
        CloseThenReward,
        CloseWithoutReward,
        DisplayFailure
    };

    struct ShowScript {
        Ending ending = Ending::RewardThenClose;
        double revenue = 0.001;
        std::string network = "LocalNetwork";
    };

    using Presenter = std::function<void(MediationAdKind, const std::string& unitId, std::function<void()> closed)>;

    LocalMediationSdk();
    ~LocalMediationSdk() override;

    // Scripted outcomes of the next loads of a unit, in order; later loads fill.
    void ScriptLoads(const std::string& unitId, std::deque<LoadOutcome> outcomes);
    // The ending of every later show of a unit.
    void ScriptShow(const std::string& unitId, ShowScript script);
    void SetCountryCode(std::string code);
    void SetPresenter(Presenter presenter);
    // Blocks until the worker has delivered everything queued so far.
    void WaitIdle();
    // Loads started so far per unit id.
    int LoadCount(const std::string& unitId) const;
    bool HasUserConsent() const;
    bool BannerShown(const std::string& unitId) const;

    void SetCallbacks(MediationCallbacks callbacks) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override;
    void SetHasUserConsent(bool consent) override;
    void LoadAd(MediationAdKind kind, const std::string& unitId) override;
    bool IsAdReady(MediationAdKind kind, const std::string& unitId) const override;
    void ShowAd(MediationAdKind kind, const std::string& unitId) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
    void SetBannerWidth(const std::string& unitId, float width) override;
    void CreateBanner(const std::string& unitId, std::int32_t position) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    MediationRect GetBannerLayout(const std::string& unitId) const override;
    float GetAdaptiveBannerHeight(float width) const override;
    bool IsTablet() const override;

private:
    void Post(std::function<void(const MediationCallbacks&)> task);
    void Run();
    void FinishShow(MediationAdKind kind, const std::string& unitId, const ShowScript& script,
                    const MediationAdInfo& info);
    MediationAdInfo InfoOf(MediationAdKind kind, const std::string& unitId, const std::string& network) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void(const MediationCallbacks&)>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    MediationCallbacks callbacks_;
    std::string sdkKey_;
    std::string countryCode_ = "US";
    bool initialized_ = false;
    bool consent_ = false;
    std::map<std::string, std::deque<LoadOutcome>> loadScripts_;
    std::map<std::string, ShowScript> showScripts_;
    std::map<std::string, int> loadCounts_;
    std::set<std::pair<MediationAdKind, std::string>> ready_;
    std::set<std::string> bannersShown_;
    Presenter presenter_;
    std::thread worker_;
};

} // namespace platform
