#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/PatchStatusEvents.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// The boot scene's loading screen while packages are patched: version and device code, status
// line, one progress bar over the boot list, the network error box and the forced-update panel.
// It answers patch status messages at once: a found download is begun, a failure is retried.
// After the home scene has loaded it fades out ("Cutscene_Open") and hides itself.
class PatchWindow : public engine::MonoBehaviour, public engine::IAnimationEventHandler {
public:
    static constexpr const char* kOpenState = "Cutscene_Open";
    static constexpr float kOpenLength = 0.5f;
    static constexpr int kSortingOrder = 450;

    engine::Ref<engine::ui::Text> _tips;
    engine::Ref<engine::ui::Text> _fileCountText;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _versionText;
    engine::Ref<engine::ui::Text> _deviceText;
    engine::Ref<engine::GameObject> loginRootObj;
    engine::Ref<engine::GameObject> progressObj;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<engine::ui::Image> progressImg;
    engine::Ref<engine::GameObject> netErrorObj;
    engine::Ref<engine::ui::Text> netErrorTipsText, netErrorBtnOkText, netErrorBtnCancelText;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> bgObj;
    engine::Ref<engine::GameObject> strongUpdateObj;
    std::function<void()> retryAction;

    // Builds the screen (a full-screen overlay canvas with its texts, bar, boxes and buttons) and the component;
    // its buttons are wired when the component wakes.
    static void BuildTemplate(engine::GameObject& root);

    // Title, status and an empty bar for a list of `count` packages.
    void SetTotalDownloadPackageCount(int count);
    // The next package's share of the bar; "net_launch" and a full bar after the last.
    void DownloadCompletePackage();
    // Shows the network error box; confirm runs `retry`.
    void ShowNetWorkErrorInfo(std::function<void()> retry);
    void SetNetErrorObjActive(bool active);
    // Shows the forced-update panel for the store address.
    void ShowStrongUpdateInfo(const std::string& storeUrl);
    void OnNetErrorOkBtnClick();
    void OnNetErrorCancelBtnClick();
    void OnStrongUpdateBtnClick();
    // Copies the device code to the clipboard and tells the player ("copy_toast").
    void OnCopyBtnClick();
    // Plays the opening animation, at whose end the window hides itself.
    void PlayOpenAnim();
    // End of the opening animation: the window's object is deactivated.
    void OpenEnd();
    void CloseEnd() {}
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The texts shown, "" for a missing label.
    static std::string TextOf(const engine::Ref<engine::ui::Text>& label);
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    float Progress() const { return progress_; }
    const std::string& StoreUrl() const { return storeUrl_; }
    // "{r}%" when the progress is within 0.05 of the nearest whole r (ties to even), else one decimal.
    static std::string ProgressLabel(float progress);
    // A short code that names this install and cannot be turned back into any identifier.
    static std::string DeviceCode();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStatus(const PatchStatus& status);
    void ShowMessageBox(const std::string& content, PatchOperation* operation, int answer);
    void SetTips(const std::string& tips);
    void Refresh();

    int listener_ = 0;
    std::string storeUrl_;
    int totalPackages_ = 0;
    int completedPackages_ = 0;
    std::int64_t lastByteCount_ = 0;
    float packageStartProgress_ = 0.0f;
    float progress_ = 0.0f;
    float progressPerPackage_ = 0.0f;
    float packageEndProgress_ = 0.0f;
};

} // namespace Game
