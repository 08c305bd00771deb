/*
 * Builds and drives the patch screen: tips line, progress bar, network error box and forced-update
 * panel. BuildTemplate creates the object tree and fills the window's fields; Awake wires the
 * buttons by their paths and listens for patch status messages until OnDestroy. OnStatus answers
 * the sending operation itself, so downloads and retries go on without a click. Progress runs from
 * 0 to 100 and is split evenly among the packages: byte counts move it within the current
 * package's share, and DownloadCompletePackage moves it on to the next share.
 * SetTotalDownloadPackageCount has to set the size of the shares first.
 */
#include "game/content/PatchWindow.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/text/Crypto.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "engine/text/Sha256.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/PatchOperation.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/window/HintDialog.h"
#include "game/core/window/UIMgr.h"
#include "game/core/window/WindowBuilder.h"

#include <cmath>
#include <memory>

namespace Game {

namespace {

struct WindowTexts {
    const char* loading;
    const char* netError;
    const char* confirm;
    const char* cancel;
    const char* patchFailed;
};

// The tables are built once, but the system language is read on each call. Languages without a
// table get English.
const WindowTexts& TextsOfLanguage() {
    static const WindowTexts english{
        "Loading", "Please check your internet connection and try again", "Confirm", "Cancel",
        "Failed to request package version, please check your internet connection and try again."};
    static const WindowTexts german{
        "Lädt", "Bitte Internetverbindung prüfen und erneut versuchen", "Bestätigen", "Abbrechen",
        "Update-Paket nicht verfügbar. Bitte überprüfen Sie Ihre Internetverbindung und versuchen Sie es erneut."};
    static const WindowTexts japanese{
        "ロード中", "通信環境をご確認の上、再度お試しください", "確認", "キャンセル",
        "更新パッケージの取得に失敗しました。ネットワーク接続を確認の上、再実行してください。"};
    static const WindowTexts korean{"로딩 중", "인터넷 확인 후 재시도", "확인", "취소",
                                    "업데이트 파일을 확인할 수 없습니다. 네트워크 연결을 확인하고 다시 시도해 주세요."};
    static const WindowTexts simplified{"加载中", "请检查您的网络连接并重试", "确定", "取消",
                                        "无法获取热更包，请检查您的网络连接并重试."};
    static const WindowTexts traditional{"載入中", "請檢查網路連線後重試", "確定", "取消",
                                         "無法取得熱更新包，請檢查您的網路連線並重試."};
    switch (engine::Application::systemLanguage()) {
    case engine::SystemLanguage::German:
        return german;
    case engine::SystemLanguage::Japanese:
        return japanese;
    case engine::SystemLanguage::Korean:
        return korean;
    // Chinese without a stated script is shown in simplified characters.
    case engine::SystemLanguage::Chinese:
    case engine::SystemLanguage::ChineseSimplified:
        return simplified;
    case engine::SystemLanguage::ChineseTraditional:
        return traditional;
    default:
        return english;
    }
}

// A missing label is skipped, so a window built without some of its widgets still works; SetShown
// does the same for objects.
void SetLabel(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::ui::Text* WhiteLabel(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                             engine::Vector2 size, int fontSize) {
    engine::ui::Text* label = UI::WindowBuilder::Label(name, parent, position, size, fontSize);
    label->color = engine::Color::white();
    return label;
}

// The network error box: message, confirm and cancel.
void BuildNetErrorBox(PatchWindow& window, engine::Transform* root) {
    engine::ui::Image* box =
        UI::WindowBuilder::Panel("NetErrorObj", root, {0, 0}, {860, 520}, engine::Color(0.97f, 0.97f, 1.0f, 1.0f));
    window.netErrorObj = box->gameObject();
    window.netErrorTipsText = UI::WindowBuilder::Label("NetErrorTipsText", box->transform(), {0, 90}, {760, 220}, 44);
    engine::ui::Button* ok =
        UI::WindowBuilder::TextButton("NetErrorOkBtn", box->transform(), {170, -160}, {300, 120}, "");
    engine::ui::Button* cancel =
        UI::WindowBuilder::TextButton("NetErrorCancelBtn", box->transform(), {-170, -160}, {300, 120}, "");
    // The button labels are kept so that ShowNetWorkErrorInfo can write them in the system
    // language each time the box opens.
    window.netErrorBtnOkText = ok->GetComponentInChildren<engine::ui::Text>(true);
    window.netErrorBtnCancelText = cancel->GetComponentInChildren<engine::ui::Text>(true);
    box->gameObject()->SetActive(false);
}

// The forced-update panel with its store button.
void BuildStrongUpdatePanel(PatchWindow& window, engine::Transform* root) {
    engine::ui::Image* panel =
        UI::WindowBuilder::Panel("StrongUpdateObj", root, {0, 0}, {860, 520}, engine::Color(0.97f, 0.97f, 1.0f, 1.0f));
    window.strongUpdateObj = panel->gameObject();
    UI::WindowBuilder::Label("StrongUpdateText", panel->transform(), {0, 90}, {760, 220}, 44,
                             "A new version is available.");
    UI::WindowBuilder::TextButton("StrongUpdateBtn", panel->transform(), {0, -160}, {400, 120}, "Update");
    panel->gameObject()->SetActive(false);
}

} // namespace

// The object names given here are part of the contract with Awake, which looks up the buttons by
// paths such as "LoginRootObj/CopyBtn"; renaming or moving an object means changing its path there
// too.
void PatchWindow::BuildTemplate(engine::GameObject& root) {
    UI::WindowBuilder::MakeWindowRoot(root, kSortingOrder, false);
    root.GetComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    root.AddComponent<engine::ui::CanvasGroup>();
    auto* window = root.AddComponent<PatchWindow>();
    engine::Transform* at = root.transform();
    engine::ui::Image* background =
        UI::WindowBuilder::Panel("BgObj", at, {0, 0}, {0, 0}, engine::Color(0.12f, 0.14f, 0.2f, 1.0f));
    // With its anchors in opposite corners, the zero-sized panel stretches over the whole root.
    background->rectTransform()->SetAnchorMin({0, 0});
    background->rectTransform()->SetAnchorMax({1, 1});
    window->bgObj = background->gameObject();
    window->loginRootObj = UI::WindowBuilder::Rect("LoginRootObj", at, {0, 0}, {1080, 1920})->gameObject();
    engine::Transform* login = window->loginRootObj->transform();
    window->_titleText = WhiteLabel("TitleText", login, {0, 380}, {960, 120}, 72);
    window->_tips = WhiteLabel("TipsText", login, {0, -560}, {960, 100}, 44);
    window->_fileCountText = WhiteLabel("FileCountText", login, {0, -660}, {960, 80}, 36);
    engine::ui::Image* track =
        UI::WindowBuilder::Panel("ProgressObj", login, {0, -460}, {820, 44}, engine::Color(1, 1, 1, 0.25f));
    window->progressObj = track->gameObject();
    engine::ui::Image* fill = UI::WindowBuilder::Panel("ProgressImg", track->transform(), {0, 0}, {820, 44},
                                                       engine::Color(0.98f, 0.76f, 0.18f, 1.0f));
    // The bar keeps its full width of 820 and shows only a part of it: a fill amount of 0.5
    // uncovers 410 from the side where the fill starts.
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->SetFillAmount(0.0f);
    window->progressImg = fill;
    window->progressText = WhiteLabel("ProgressText", track->transform(), {0, 60}, {400, 60}, 36);
    // Stays hidden until SetTotalDownloadPackageCount shows it.
    track->gameObject()->SetActive(false);
    window->_versionText = WhiteLabel("VersionText", login, {-300, -880}, {420, 60}, 30);
    window->_deviceText = WhiteLabel("DeviceText", login, {200, -880}, {420, 60}, 30);
    UI::WindowBuilder::TextButton("CopyBtn", login, {440, -880}, {140, 64}, "Copy");
    BuildNetErrorBox(*window, at);
    BuildStrongUpdatePanel(*window, at);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = kOpenState;
    // The event name must match the one OnAnimationEvent tests for, or the window would not be
    // deactivated after the animation.
    controller->states = {UI::WindowBuilder::FadeState(kOpenState, 1.0f, 0.0f, kOpenLength, "OpenEnd")};
    window->animator = root.AddComponent<engine::Animator>();
    window->animator->runtimeAnimatorController = std::move(controller);
}

void PatchWindow::Awake() {
    SetLabel(_versionText, engine::Application::version());
    SetLabel(_deviceText, DeviceCode());
    SetTips(TextsOfLanguage().loading);
    UI::HintDialog::WireAt(this, "LoginRootObj/CopyBtn", &PatchWindow::OnCopyBtnClick);
    UI::HintDialog::WireAt(this, "NetErrorObj/NetErrorOkBtn", &PatchWindow::OnNetErrorOkBtnClick);
    UI::HintDialog::WireAt(this, "NetErrorObj/NetErrorCancelBtn", &PatchWindow::OnNetErrorCancelBtnClick);
    UI::HintDialog::WireAt(this, "StrongUpdateObj/StrongUpdateBtn", &PatchWindow::OnStrongUpdateBtnClick);
    // The returned id is the only way to remove this listener again, so it is kept for OnDestroy.
    listener_ = PatchStatusEvents::AddListener([this](const PatchStatus& status) { OnStatus(status); });
}

// The listener captures this window, so it has to be removed before the window is gone.
void PatchWindow::OnDestroy() { PatchStatusEvents::RemoveListener(listener_); }

// Derives a short code from an install id that is created on the first call and stored, so later
// runs show the same code as long as the preference remains. The code is the first 10 hex digits
// of the id's SHA-256 in capitals: a digest starting "3fa9c01b7e" gives "3FA9C01B7E". If hashing
// fails the code is empty.
std::string PatchWindow::DeviceCode() {
    std::string id = engine::PlayerPrefs::GetString("InstallId");
    if (id.empty()) {
        id = engine::Guid::NewGuid().ToString();
        engine::PlayerPrefs::SetString("InstallId", id);
    }
    const auto digest = engine::crypto::Sha256Hex(
        engine::crypto::ByteView(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()));
    std::string code = digest ? digest.Value().substr(0, 10) : std::string();
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}

std::string PatchWindow::TextOf(const engine::Ref<engine::ui::Text>& label) {
    return label ? label->text() : std::string();
}

void PatchWindow::SetTips(const std::string& tips) {
    // An unchanged text is neither set nor logged again, which keeps repeated failures from
    // filling the log with this line.
    if (tips == TextOf(_tips)) return;
    SetLabel(_tips, tips);
    engine::Debug::Log("PatchWindow: " + tips);
}

void PatchWindow::OnStatus(const PatchStatus& status) {
    // The text is a C string, so this reference binds to a temporary std::string, which lives
    // until the function ends.
    const std::string& failed = TextsOfLanguage().patchFailed;
    switch (status.kind) {
    case PatchStatus::Kind::InitFailed:
        ShowMessageBox("Failed to initialize package !", status.operation,
                       static_cast<int>(PatchEvents::RetryInitialize));
        // ShowMessageBox has already sent the retry by now, so the bar is hidden after the
        // initialise step was entered again.
        SetShown(progressObj, false);
        break;
    case PatchStatus::Kind::StepChanged:
        // This window does not display the step texts.
        break;
    case PatchStatus::Kind::FilesFound:
        // Reset before the answer, because the answer starts the download within this call and
        // progress messages count from this value.
        lastByteCount_ = 0;
        status.operation->Answer(PatchEvents::BeginDownload);
        break;
    case PatchStatus::Kind::DownloadProgress:
        // Adds the share of the bytes received since the last message. For a package running from
        // 25 to 50 with 200 bytes in total, going from 50 to 100 bytes adds 25 / 200 * 50 = 6.25.
        // A total of zero is skipped to avoid dividing by it.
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
        // Answering at once does not hammer the server: the operation waits for a running
        // downloader to end and then for its back-off.
        ShowMessageBox(failed, status.operation, static_cast<int>(PatchEvents::RetryDownload));
        break;
    }
}

// Opens no box: it writes the message to the tips line and gives the answer straight away. The
// answer must be the number of a PatchEvents value, as it is cast back to one.
void PatchWindow::ShowMessageBox(const std::string& content, PatchOperation* operation, int answer) {
    engine::Debug::Log("ShowMessageBox content = " + content);
    SetTips(content);
    if (operation) operation->Answer(static_cast<PatchEvents>(answer));
}

void PatchWindow::SetTotalDownloadPackageCount(int count) {
    SetLabel(_titleText, LocalizationMgr::GetText("net_update"));
    SetTips(LocalizationMgr::GetText("loading_text"));
    totalPackages_ = count;
    // Four packages get 25 points each; a count of zero gets the full 100 instead of a division by
    // zero.
    progressPerPackage_ = count > 0 ? 100.0f / static_cast<float>(count) : 100.0f;
    packageEndProgress_ = progressPerPackage_;
    SetShown(progressObj, true);
    SetLabel(progressText, "0%");
    if (progressImg) progressImg->SetFillAmount(0.0f);
}

// Moves to the end of the finished package's share, whatever the byte messages added up to. With
// four packages, the first completion sets start and progress to 25 and the new end to 25 * 2 =
// 50. The last completion sets exactly 100, so rounded shares, such as those of three packages,
// leave no gap.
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
    // Multiplied from the count rather than added to the old end, so rounding errors do not build
    // up.
    packageEndProgress_ = progressPerPackage_ * static_cast<float>(completedPackages_ + 1);
}

// Drops the decimal when it would read as zero: 41.97 is within 0.05 of 42 and gives "42%", while
// 41.9 gives "41.9%".
std::string PatchWindow::ProgressLabel(float progress) {
    const float whole = std::nearbyint(progress);
    if (std::fabs(progress - whole) < 0.05f) return engine::Format("{0}%", static_cast<int>(whole));
    return engine::Format("{0:f1}%", progress);
}

void PatchWindow::Refresh() {
    if (progressImg) progressImg->SetFillAmount(progress_ / 100.0f);
    SetLabel(progressText, ProgressLabel(progress_));
}

void PatchWindow::ShowNetWorkErrorInfo(std::function<void()> retry) {
    const WindowTexts& texts = TextsOfLanguage();
    SetLabel(netErrorTipsText, texts.netError);
    SetLabel(netErrorBtnOkText, texts.confirm);
    SetLabel(netErrorBtnCancelText, texts.cancel);
    // Kept after use: the confirm button runs this action until another call replaces it. An empty
    // action makes the button only close the box.
    retryAction = std::move(retry);
    SetShown(netErrorObj, true);
    engine::Debug::Log(std::string("PatchWindow: ") + texts.netError);
}

void PatchWindow::SetNetErrorObjActive(bool active) { SetShown(netErrorObj, active); }

void PatchWindow::OnNetErrorOkBtnClick() {
    // Hidden before the retry runs, so a retry that fails at once and shows the box again leaves
    // it open.
    SetShown(netErrorObj, false);
    if (retryAction) retryAction();
}

void PatchWindow::OnNetErrorCancelBtnClick() { engine::Application::Quit(); }

void PatchWindow::ShowStrongUpdateInfo(const std::string& storeUrl) {
    storeUrl_ = storeUrl;
    SetShown(strongUpdateObj, true);
    engine::Debug::Log("PatchWindow: forced update " + storeUrl_);
}

// The panel is not hidden, so it is still there when the player comes back from the store.
void PatchWindow::OnStrongUpdateBtnClick() { engine::Application::OpenURL(storeUrl_); }

void PatchWindow::OnCopyBtnClick() {
    engine::Clipboard::SetText(TextOf(_deviceText));
    // Without a window manager the code is still copied, only the notice is left out.
    if (UIMgr* windows = UIMgr::Instance()) windows->Open("GameTipsUI", LocalizationMgr::GetText("copy_toast"));
}

// The window stays active while the animation plays; its end event reaches OnAnimationEvent, which
// calls OpenEnd.
void PatchWindow::PlayOpenAnim() {
    if (animator) animator->Play(kOpenState);
}

// Deactivates the window without destroying it, so its status listener stays registered until
// OnDestroy.
void PatchWindow::OpenEnd() { gameObject()->SetActive(false); }

// Returns whether the event was one of this window's own; other names are left unhandled.
bool PatchWindow::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OpenEnd")
        OpenEnd();
    else if (event.functionName == "CloseEnd")
        CloseEnd();
    else
        return false;
    return true;
}

} // namespace Game
