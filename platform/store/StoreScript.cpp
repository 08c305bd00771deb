/*
 * Holds switches that one thread sets and another consumes, all under one mutex. A failure or
 * forgery is used up by the first take, while a hold lasts until it is released.
 */
#include "platform/store/StoreScript.h"

#include <utility>

namespace platform {

void StoreScript::FailNextPurchase(std::string reason) {
    std::lock_guard lock(mutex_);
    // A second call before the purchase replaces the first reason.
    failure_ = std::move(reason);
}

void StoreScript::ForgeNextReceipt() {
    std::lock_guard lock(mutex_);
    forge_ = true;
}

void StoreScript::HoldAnswers() {
    std::lock_guard lock(mutex_);
    held_ = true;
}

void StoreScript::ReleaseAnswers() {
    {
        std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

std::optional<std::string> StoreScript::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

bool StoreScript::TakeForgery() {
    std::lock_guard lock(mutex_);
    return std::exchange(forge_, false);
}

void StoreScript::WaitWhileHeld() {
    std::unique_lock lock(mutex_);
    // The condition is checked before sleeping, so a release that came earlier is not missed.
    released_.wait(lock, [this] { return !held_; });
}

} // namespace platform
