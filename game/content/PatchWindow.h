#pragma once

#include "engine/core/MonoBehaviour.h"
#include "game/content/PatchStatusEvents.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Game {

// The boot scene's loading screen while packages are patched: version and device code, status
// line, one progress bar over the boot list, the network error box and the forced-update panel.
// It answers patch status messages at once: a found download is begun, a failure is retried.
class PatchWindow : public engine::MonoBehaviour {
public:
    // The window's texts and switches (the status line is logged when it changes).
    std::string _tips;
    std::string _titleText;
    std::string _versionText;
    std::string _deviceText;
    std::string progressText;
    float fillAmount = 0.0f;
    bool progressShown = false;
    bool netErrorShown = false;
    std::string netErrorTipsText, netErrorBtnOkText, netErrorBtnCancelText;
    bool strongUpdateShown = false;
    std::function<void()> retryAction;

    // Title, status and an empty bar for a list of `count` packages.
    void SetTotalDownloadPackageCount(int count);
    // The next package's share of the bar; "net_launch" and a full bar after the last.
    void DownloadCompletePackage();
    // Shows the network error box; confirm runs `retry`.
    void ShowNetWorkErrorInfo(std::function<void()> retry);
    void SetNetErrorObjActive(bool active) { netErrorShown = active; }
    // Shows the forced-update panel for the store address.
    void ShowStrongUpdateInfo(const std::string& storeUrl);
    void OnNetErrorOkBtnClick();
    void OnNetErrorCancelBtnClick();
    void OnStrongUpdateBtnClick();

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
    void SetTips(std::string tips);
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
