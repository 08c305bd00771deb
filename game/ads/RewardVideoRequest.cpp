/*
 * Passes a screen's request to the ad module and turns each result into a hint window or the
 * screen's grant.
 */
#include "game/ads/RewardVideoRequest.h"

#include "engine/core/Debug.h"
#include "game/ads/AdsMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/UIMgr.h"

namespace Game {

bool RewardVideoRequest::Show(RewardAdScene scene, const std::string& logName, engine::Ref<engine::Object> owner,
                              std::function<void()> onRewarded) {
    AdsMgr* ads = AdsMgr::Instance();
    // Without an ad module the callback never runs, so the caller learns of it only from this
    // false.
    if (!ads) return false;
    return ads->ShowRewardVideo(scene, 0, 0, 0, [logName, owner, onRewarded](AdShowResult result, int code) {
        // The reference is captured by value and tested when the result arrives, which may be
        // after the screen was destroyed.
        if (owner) HandleResult(logName, result, code, onRewarded);
    });
}

void RewardVideoRequest::HandleResult(const std::string& logName, AdShowResult result, int code,
                                      const std::function<void()>& onRewarded) {
    engine::Debug::Log(logName + " adsState = " + AdShowResultName(result));
    UIMgr* windows = UIMgr::Instance();
    // Without a window manager both failures are only logged, while a reward is still granted.
    if (result == AdShowResult::Fail && windows)
        windows->Open("NetHintUI", LocalizationMgr::GetTextFormat("AD_loading_failed_toast", std::to_string(code)));
    else if (result == AdShowResult::NoNetWork && windows)
        windows->Open("NetHintUI", LocalizationMgr::GetText("net_failed"));
    else if (result == AdShowResult::Rewarded && onRewarded)
        onRewarded();
}

} // namespace Game
