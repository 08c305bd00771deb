#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/ads/RewardAdScene.h"
#include "game/core/types/AdShowResult.h"

#include <functional>
#include <string>

namespace Game {

// The rewarded-video button of a reward screen: shows the placement's video and answers its
// results: a failure hint ("AD_loading_failed_toast" with the code, or "net_failed" without a
// network), the screen's grant on Rewarded. Nothing happens once the screen is gone.
class RewardVideoRequest {
public:
    // Asks the ad module for the video; true when it is on screen.
    static bool Show(RewardAdScene scene, const std::string& logName, engine::Ref<engine::Object> owner,
                     std::function<void()> onRewarded);
    // What one result does; the log line names the screen.
    static void HandleResult(const std::string& logName, AdShowResult result, int code,
                             const std::function<void()>& onRewarded);
};

} // namespace Game
