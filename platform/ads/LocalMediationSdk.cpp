/*
 * Plays the part of an ad mediation service inside the process: loads and shows end in outcomes
 * scripted beforehand, and callbacks report the results. Public calls change state under one mutex
 * and queue their callbacks with Post; a single worker thread in Run takes the tasks in order and
 * executes them without holding that mutex, so a callback may call back into the object. A filled
 * load marks the unit ready, ShowAd uses that mark up, and FinishShow reports the end. Callbacks
 * therefore arrive on the worker thread, not on the caller's.
 */
#include "platform/ads/LocalMediationSdk.h"

namespace platform {

namespace {

const char* FormatOf(MediationAdKind kind) {
    switch (kind) {
    case MediationAdKind::Interstitial:
        return "INTER";
    case MediationAdKind::Rewarded:
        return "REWARDED";
    case MediationAdKind::Banner:
        return "BANNER";
    }
    return "";
}

void Call(const MediationCallbacks::AdCallback& callback, MediationAdKind kind, const std::string& unitId,
          const MediationAdInfo& info) {
    if (callback) callback(kind, unitId, info);
}

void Call(const MediationCallbacks::ErrorCallback& callback, MediationAdKind kind, const std::string& unitId,
          const MediationError& error) {
    if (callback) callback(kind, unitId, error);
}

} // namespace

// The thread may enter Run at once, so the mutex, queue and flags it uses must be constructed
// first, which means worker_ has to be declared after them.
LocalMediationSdk::LocalMediationSdk() : worker_([this] { Run(); }) {}

LocalMediationSdk::~LocalMediationSdk() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Run leaves its loop only when the queue is empty, so tasks still queued here run, callbacks
    // included, before join returns.
    wake_.notify_all();
    worker_.join();
}

void LocalMediationSdk::ScriptLoads(const std::string& unitId, std::deque<LoadOutcome> outcomes) {
    std::lock_guard lock(mutex_);
    loadScripts_[unitId] = std::move(outcomes);
}

void LocalMediationSdk::ScriptShow(const std::string& unitId, ShowScript script) {
    std::lock_guard lock(mutex_);
    showScripts_[unitId] = std::move(script);
}

void LocalMediationSdk::SetCountryCode(std::string code) {
    std::lock_guard lock(mutex_);
    countryCode_ = std::move(code);
}

void LocalMediationSdk::SetPresenter(Presenter presenter) {
    std::lock_guard lock(mutex_);
    presenter_ = std::move(presenter);
}

void LocalMediationSdk::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the task already taken off the queue but still running. Calling this from a
    // callback would wait forever, because that callback's own task keeps busy_ set.
    idle_.wait(lock, [this] { return tasks_.empty() && !busy_; });
}

int LocalMediationSdk::LoadCount(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    const auto found = loadCounts_.find(unitId);
    return found == loadCounts_.end() ? 0 : found->second;
}

bool LocalMediationSdk::HasUserConsent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

bool LocalMediationSdk::BannerShown(const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    return bannersShown_.contains(unitId);
}

void LocalMediationSdk::SetCallbacks(MediationCallbacks callbacks) {
    std::lock_guard lock(mutex_);
    callbacks_ = std::move(callbacks);
}

void LocalMediationSdk::SetSdkKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    sdkKey_ = key;
}

void LocalMediationSdk::InitializeSdk() {
    Post([this](const MediationCallbacks& callbacks) {
        MediationConfiguration configuration;
        {
            std::lock_guard lock(mutex_);
            // With an empty key the object stays or becomes uninitialised and sdkInitialized is
            // not called.
            initialized_ = !sdkKey_.empty();
            if (!initialized_) return;
            configuration.countryCode = countryCode_;
        }
        if (callbacks.sdkInitialized) callbacks.sdkInitialized(configuration);
    });
}

bool LocalMediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void LocalMediationSdk::SetHasUserConsent(bool consent) {
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

void LocalMediationSdk::LoadAd(MediationAdKind kind, const std::string& unitId) {
    {
        std::lock_guard lock(mutex_);
        // Counted at the call, so LoadCount already includes loads the worker has not reached.
        ++loadCounts_[unitId];
    }
    Post([this, kind, unitId](const MediationCallbacks& callbacks) {
        LoadOutcome outcome;
        {
            std::lock_guard lock(mutex_);
            auto& script = loadScripts_[unitId];
            // Each load uses up one scripted outcome; with two scripted, the third load gets a
            // default LoadOutcome.
            if (!script.empty()) {
                outcome = script.front();
                script.pop_front();
            }
            // Marked before the callback, so IsAdReady can already be true inside loaded. A fill
            // that does not answer is marked too, but no callback follows.
            if (outcome.fill) ready_.insert({kind, unitId});
        }
        if (!outcome.answers) return;
        if (outcome.fill)
            Call(callbacks.loaded, kind, unitId, InfoOf(kind, unitId, "LocalNetwork"));
        else
            Call(callbacks.loadFailed, kind, unitId, MediationError{outcome.code, "no fill"});
    });
}

bool LocalMediationSdk::IsAdReady(MediationAdKind kind, const std::string& unitId) const {
    std::lock_guard lock(mutex_);
    return ready_.contains({kind, unitId});
}

void LocalMediationSdk::ShowAd(MediationAdKind kind, const std::string& unitId) {
    ShowScript script;
    Presenter presenter;
    bool wasReady = false;
    {
        std::lock_guard lock(mutex_);
        // One show uses up the ready mark, even when the script then fails the display. The show
        // script, unlike a load outcome, is copied and stays for later shows.
        wasReady = ready_.erase({kind, unitId}) > 0;
        if (const auto found = showScripts_.find(unitId); found != showScripts_.end()) script = found->second;
        presenter = presenter_;
    }
    const MediationAdInfo info = InfoOf(kind, unitId, script.network);
    if (!wasReady || script.ending == Ending::DisplayFailure) {
        Post([kind, unitId, info](const MediationCallbacks& callbacks) {
            Call(callbacks.displayFailed, kind, unitId, MediationError{-1, "display failed"});
        });
        return;
    }
    MediationAdInfo paid = info;
    paid.revenue = script.revenue;
    // Queued before the presenter is called, so displayed and revenuePaid come ahead of hidden
    // even if the presenter finishes at once. Only paid carries the scripted revenue; info reports
    // 0.
    Post([kind, unitId, info, paid](const MediationCallbacks& callbacks) {
        Call(callbacks.displayed, kind, unitId, info);
        Call(callbacks.revenuePaid, kind, unitId, paid);
    });
    if (!presenter) {
        FinishShow(kind, unitId, script, info);
        return;
    }
    // Runs on the caller's thread with the mutex released. The closure holds this, so the object
    // has to outlive it.
    presenter(kind, unitId, [this, kind, unitId, script, info] { FinishShow(kind, unitId, script, info); });
}

void LocalMediationSdk::FinishShow(MediationAdKind kind, const std::string& unitId, const ShowScript& script,
                                   const MediationAdInfo& info) {
    Post([kind, unitId, script, info](const MediationCallbacks& callbacks) {
        // For a rewarded ad, RewardThenClose gives rewardReceived and then hidden, CloseThenReward
        // the reverse, and CloseWithoutReward hidden alone. Other kinds get hidden alone whatever
        // the script says.
        const bool rewarded = kind == MediationAdKind::Rewarded && script.ending != Ending::CloseWithoutReward;
        const auto reward = [&] {
            if (rewarded && callbacks.rewardReceived)
                callbacks.rewardReceived(unitId, MediationReward{"coins", 1}, info);
        };
        if (script.ending == Ending::RewardThenClose) reward();
        Call(callbacks.hidden, kind, unitId, info);
        if (script.ending == Ending::CloseThenReward) reward();
    });
}

void LocalMediationSdk::SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) {}

void LocalMediationSdk::SetBannerWidth(const std::string&, float) {}

void LocalMediationSdk::CreateBanner(const std::string& unitId, std::int32_t) {
    LoadAd(MediationAdKind::Banner, unitId);
}

void LocalMediationSdk::ShowBanner(const std::string& unitId) {
    std::lock_guard lock(mutex_);
    bannersShown_.insert(unitId);
}

void LocalMediationSdk::HideBanner(const std::string& unitId) {
    std::lock_guard lock(mutex_);
    bannersShown_.erase(unitId);
}

MediationRect LocalMediationSdk::GetBannerLayout(const std::string&) const { return {0, 0, 320, 50}; }

// Keeps the 320 by 50 proportion: a width of 640 gives a height of 100.
float LocalMediationSdk::GetAdaptiveBannerHeight(float width) const { return width * 50.0f / 320.0f; }

bool LocalMediationSdk::IsTablet() const { return false; }

MediationAdInfo LocalMediationSdk::InfoOf(MediationAdKind kind, const std::string& unitId,
                                          const std::string& network) const {
    return MediationAdInfo{unitId, FormatOf(kind), network, "", 0};
}

void LocalMediationSdk::Post(std::function<void(const MediationCallbacks&)> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void LocalMediationSdk::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        auto task = std::move(tasks_.front());
        tasks_.pop_front();
        busy_ = true;
        // Copied under the lock, so a SetCallbacks call made during the task takes effect from the
        // next task on.
        const MediationCallbacks callbacks = callbacks_;
        lock.unlock();
        task(callbacks);
        lock.lock();
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

} // namespace platform
