#include "game/content/PatchWindow.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Crypto.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "engine/text/Sha256.h"
#include "game/content/PatchOperation.h"
#include "game/core/LocalizationMgr.h"

#include <cmath>

namespace Game {

namespace {

struct WindowTexts {
    const char* loading;
    const char* netError;
    const char* confirm;
    const char* cancel;
    const char* patchFailed;
};

const WindowTexts& TextsOfLanguage() {
    static const WindowTexts english{"Loading", "Please check your internet connection and try again", "Confirm", "Cancel",
                                     "Failed to request package version, please check your internet connection and try again."};
    static const WindowTexts german{"Lädt", "Bitte Internetverbindung prüfen und erneut versuchen", "Bestätigen", "Abbrechen",
                                    "Update-Paket nicht verfügbar. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut."};
    static const WindowTexts japanese{"ロード中", "通信環境をご確認の上、再度お試しください", "確認", "キャンセル",
                                      "更新パッケージの取得に失敗しました。ネットワーク接続を確認の上、再実行してください。"};
    static const WindowTexts korean{"로딩 중", "인터넷 확인 후 재시도", "확인", "취소",
                                    "업데이트 파일을 확인할 수 없습니다. 네트워크 연결을 확인하고 다시 시도해 주세요."};
    static const WindowTexts simplified{"加载中", "请检查您的网络连接并重试", "确定", "取消", "无法获取热更包，请检查您的网络连接并重试."};
    static const WindowTexts traditional{"載入中", "請檢查網路連線後重試", "確定", "取消", "無法取得熱更新包，請檢查您的網路連線並重試."};
    switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::German:
        return german;
    case engine::SystemLanguage::Japanese:
        return japanese;
    case engine::SystemLanguage::Korean:
        return korean;
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
        return simplified;
    case engine::SystemLanguage::ChineseTraditional:
        return traditional;
    default:
        return english;
    }
}

} // namespace

void PatchWindow::Awake() {
    _versionText = engine::Application::version();
    _deviceText = DeviceCode();
    SetTips(TextsOfLanguage().loading);
    listener_ = PatchStatusEvents::AddListener([this](const PatchStatus& status) { OnStatus(status); });
}

void PatchWindow::OnDestroy() { PatchStatusEvents::RemoveListener(listener_); }

std::string PatchWindow::DeviceCode() {
    std::string id = engine::PlayerPrefs::GetString("InstallId");
    if (id.empty()) {
        id = engine::Guid::NewGuid().ToString();
        engine::PlayerPrefs::SetString("InstallId", id);
    }
    const auto digest =
        engine::crypto::Sha256Hex(engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
    std::string code = digest ? digest.Value().substr(0, 10) : std::string();
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

void PatchWindow::SetTips(std::string tips) {
    if (tips == _tips) return;
    _tips = std::move(tips);
    engine::Debug::Log("PatchWindow: " + _tips);
}

void PatchWindow::OnStatus(const PatchStatus& status) {
    const std::string& failed = TextsOfLanguage().patchFailed;
    switch (status.kind) {
    case PatchStatus::Kind::InitFailed:
        ShowMessageBox("Failed to initialize package !", status.operation, static_cast<int>(PatchEvents::RetryInitialize));
        progressShown = false;
        break;
    case PatchStatus::Kind::StepChanged:
        break;
    case PatchStatus::Kind::FilesFound:
        lastByteCount_ = 0;
        status.operation->Answer(PatchEvents::BeginDownload);
        break;
    case PatchStatus::Kind::DownloadProgress:
        if (status.totalBytes > 0)
            progress_ += (packageEndProgress_ - packageStartProgress_) / static_cast<float>(status.totalBytes) *
                         static_cast<float>(status.currentBytes - lastByteCount_);
        Refresh();
        lastByteCount_ = status.currentBytes;
        break;
    case PatchStatus::Kind::VersionRequestFailed:
        ShowMessageBox(failed, status.operation, static_cast<int>(PatchEvents::RetryRequestVersion));
        break;
    case PatchStatus::Kind::ManifestUpdateFailed:
        ShowMessageBox(failed, status.operation, static_cast<int>(PatchEvents::RetryUpdateManifest));
        break;
    case PatchStatus::Kind::FileDownloadFailed:
        ShowMessageBox(failed, status.operation, static_cast<int>(PatchEvents::RetryDownload));
        break;
    }
}

void PatchWindow::ShowMessageBox(const std::string& content, PatchOperation* operation, int answer) {
    engine::Debug::Log("ShowMessageBox content = " + content);
    SetTips(content);
    if (operation) operation->Answer(static_cast<PatchEvents>(answer));
}

void PatchWindow::SetTotalDownloadPackageCount(int count) {
    _titleText = LocalizationMgr::GetText("net_update");
    SetTips(LocalizationMgr::GetText("loading_text"));
    totalPackages_ = count;
    progressPerPackage_ = count > 0 ? 100.0f / static_cast<float>(count) : 100.0f;
    packageEndProgress_ = progressPerPackage_;
    progressShown = true;
    progressText = "0%";
    fillAmount = 0.0f;
}

void PatchWindow::DownloadCompletePackage() {
    ++completedPackages_;
    if (completedPackages_ >= totalPackages_) {
        SetTips(LocalizationMgr::GetText("net_launch"));
        progress_ = 100.0f;
        Refresh();
        return;
    }
    packageStartProgress_ = packageEndProgress_;
    progress_ = packageEndProgress_;
    Refresh();
    lastByteCount_ = 0;
    packageEndProgress_ = progressPerPackage_ * static_cast<float>(completedPackages_ + 1);
}

std::string PatchWindow::ProgressLabel(float progress) {
    const float whole = std::nearbyint(progress);
    if (std::fabs(progress - whole) < 0.05f) return engine::Format("{0}%", static_cast<int>(whole));
    return engine::Format("{0:f1}%", progress);
}

void PatchWindow::Refresh() {
    fillAmount = progress_ / 100.0f;
    progressText = ProgressLabel(progress_);
}

void PatchWindow::ShowNetWorkErrorInfo(std::function<void()> retry) {
    const WindowTexts& texts = TextsOfLanguage();
    netErrorTipsText = texts.netError;
    netErrorBtnOkText = texts.confirm;
    netErrorBtnCancelText = texts.cancel;
    retryAction = std::move(retry);
    netErrorShown = true;
    engine::Debug::Log("PatchWindow: " + netErrorTipsText);
}

void PatchWindow::OnNetErrorOkBtnClick() {
    netErrorShown = false;
    if (retryAction) retryAction();
}

void PatchWindow::OnNetErrorCancelBtnClick() { engine::Application::Quit(); }

void PatchWindow::ShowStrongUpdateInfo(const std::string& storeUrl) {
    storeUrl_ = storeUrl;
    strongUpdateShown = true;
    engine::Debug::Log("PatchWindow: forced update " + storeUrl_);
}

void PatchWindow::OnStrongUpdateBtnClick() { engine::Application::OpenURL(storeUrl_); }

} // namespace Game
