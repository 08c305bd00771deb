#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// What tests make the local store do next. Safe to set from any thread; the store's worker
// reads it when it answers.
class StoreScript {
public:
    // The next purchase fails with this reason.
    void FailNextPurchase(std::string reason);
    // The next purchase completes with a receipt whose signature is not the store's.
    void ForgeNextReceipt();
    // Answers wait until ReleaseAnswers (a slow store).
    void HoldAnswers();
    void ReleaseAnswers();

    // Taken by the worker: the failure reason of this purchase, if one was asked for.
    std::optional<std::string> TakeFailure();
    bool TakeForgery();
    // Blocks the worker while answers are held.
    void WaitWhileHeld();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::optional<std::string> failure_;
    bool forge_ = false;
    bool held_ = false;
};

} // namespace platform
