#pragma once

#include "game/core/types/RewardItem.h"

#include <functional>
#include <vector>

namespace Game {

// The opening of a reward box that lower floors hand a box's rewards to. The card box module
// implements it and is the current one while it lives.
class BoxOpening {
public:
    // The live box opening, or null when no card box module exists.
    static BoxOpening* Get() { return current_; }

    BoxOpening(const BoxOpening&) = delete;
    BoxOpening& operator=(const BoxOpening&) = delete;

    // Grants every reward, then plays the box opening with them; `onClose` runs when its reward
    // pop-up closes.
    virtual void GrantAndShow(const std::vector<RewardItem>& rewards, std::function<void()> onClose) = 0;

protected:
    BoxOpening() { current_ = this; }
    // A destroyed module never stays reachable through Get.
    virtual ~BoxOpening() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline BoxOpening* current_ = nullptr;
};

} // namespace Game
