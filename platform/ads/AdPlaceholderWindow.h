#pragma once

#include "engine/core/MonoBehaviour.h"

#include <functional>
#include <string>

namespace platform {

// A full-screen stand-in for an ad on screen: a dark overlay naming the ad that closes by
// itself after a few seconds of real time and then reports that the ad has closed.
class AdPlaceholderWindow : public engine::MonoBehaviour {
public:
    static constexpr float kShownSeconds = 2.0f;

    // Opens the overlay; `closed` runs on the main thread once it has gone.
    static void Show(const std::string& label, std::function<void()> closed);

    void Update() override;

private:
    float shownFor_ = 0;
    std::function<void()> closed_;
};

} // namespace platform
