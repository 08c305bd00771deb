/*
 * Runs a package download behind a small dialog with a text and two buttons. OnCreate takes the
 * asset locations and starts RunDownload, which waits briefly, asks the installed package library
 * for a downloader, and then feeds its progress to the text until it is done. The routine ends by
 * calling the success or the failure action and closing the window.
 */
#include "game/content/DownloadUI.h"

#include "engine/core/Debug.h"
#include "game/content/HotUpdateMgr.h"
#include "game/content/IAssetPackageLibrary.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/HintDialog.h"

#include <memory>

namespace Game {

namespace {

constexpr engine::PackageDownloader::Limits kWindowLimits{10, 3, 5.0f};
constexpr double kStartDelay = 0.1;

// Gives null both when no library is installed and when it does not hold the package; RunDownload
// treats the two alike and takes the failure path.
std::shared_ptr<engine::PackageDownloader> DownloaderFor(const std::string& packageName,
                                                         const std::vector<std::string>& locations) {
    IAssetPackageLibrary* library = IAssetPackageLibrary::Installed();
    IAssetPackage* package = library ? library->GetPackage(packageName) : nullptr;
    return package ? package->CreateBundleDownloader(locations, kWindowLimits) : nullptr;
}

} // namespace

void DownloadUI::Awake() {
    UI::HintDialog::Wire(okBtn, this, &DownloadUI::OnOkBtnClick);
    UI::HintDialog::Wire(noBtn, this, &DownloadUI::OnNoBtnClick);
}

void DownloadUI::OnCreate(const std::any& param) {
    const auto* locations = std::any_cast<std::vector<std::string>>(&param);
    // The pointer form of any_cast gives null instead of throwing when the value has another type,
    // so the opener must pass exactly a vector of strings.
    if (!locations || locations->empty()) return;
    if (tipsTxt) tipsTxt->SetText(LocalizationMgr::GetText("loadingPage_update_2"));
    StartCoroutine(RunDownload(*locations));
}

std::string DownloadUI::ProgressTips(std::int64_t currentBytes, std::int64_t totalBytes) {
    return LocalizationMgr::GetText("loadingPage_update_2") + ":" + GameUtils::FormatKilobytes(currentBytes) + "/" +
           GameUtils::FormatKilobytes(totalBytes);
}

engine::Routine DownloadUI::RunDownload(std::vector<std::string> locations) {
    // The opener sets the package name and the actions after opening.
    engine::RoutineWait delay = engine::WaitForSeconds(kStartDelay);
    co_await delay;
    // The name is read after the wait on purpose: HotUpdateMgr::DownLoadAssetListByName sets it
    // once Open has returned, which is after OnCreate has run.
    std::shared_ptr<engine::PackageDownloader> downloader = DownloaderFor(packageName_, locations);
    if (!downloader) {
        engine::Debug::LogError("下载Error： PackageName = " + packageName_ + ",ErrorInfo = no such package");
        if (OnDownloadFiledAction) OnDownloadFiledAction();
        Close();
        co_return;
    }
    // The progress handler holds its own reference to the text, not the window, and tests it on
    // each call, because the download can outlive the dialog.
    engine::Ref<engine::ui::Text> tips = tipsTxt;
    downloader->onDownloadProgress = [tips](int total, int current, std::int64_t totalBytes, std::int64_t bytes) {
        engine::Debug::Log("已下载：" + std::to_string(current) + "/" + std::to_string(total) + " 已下载大小：" +
                           std::to_string(bytes) + "/" + std::to_string(totalBytes));
        if (tips) tips->SetText(ProgressTips(bytes, totalBytes));
    };
    // Fills the begin, error and over handlers but leaves onDownloadProgress alone, so the handler
    // set above stays in place.
    HotUpdateMgr::AttachDownloadLogs(*downloader, packageName_);
    downloader->BeginDownload();
    engine::RoutineWait ended = engine::WaitUntil([downloader] { return downloader->IsDone(); });
    co_await ended;
    // Both operands are members, so this binds to the chosen one without a copy; it is called
    // before Close, while the window still owns it.
    const std::function<void()>& action = downloader->Succeeded() ? OnDownloadSuccessAction : OnDownloadFiledAction;
    if (action) action();
    Close();
}

void DownloadUI::BuildTemplate(engine::GameObject& root) {
    UI::HintDialog::Parts parts = UI::HintDialog::Build(root, true);
    auto* window = root.AddComponent<DownloadUI>();
    window->tipsTxt = parts.tipsTxt;
    window->okBtn = parts.okButton;
    window->noBtn = parts.cancelButton;
}

} // namespace Game
