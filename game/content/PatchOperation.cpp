/*
 * Takes one asset package through its patch steps as a state machine. ChangeTo enters a node,
 * whose Enter method usually starts an engine operation and hands it to Await; OnUpdate polls that
 * operation and runs the continuation, which moves to the next node or reports the failure. After
 * a reported failure nothing is awaited, and the operation stays in Update until Answer names the
 * step to resume. OnUpdate also watches the time of a delayed download retry. The last node
 * finishes the operation before the next download entry is started.
 */
#include "game/content/PatchOperation.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/content/HotUpdateConfig.h"
#include "game/content/HotUpdateMgr.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/window/GameHintUI.h"
#include "game/core/window/UIMgr.h"
#include "game/sdk/QuzelNativeUtil.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Game {

namespace {

constexpr float kRequestTimeout = 60.0f;
constexpr engine::PackageDownloader::Limits kDownloadLimits{10, 3, 60.0f};
// Back-off of a download retried after failures, in seconds.
constexpr double kFirstRetryDelay = 1.0;
constexpr double kMaxRetryDelay = 30.0;

} // namespace

PatchOperation::PatchOperation(std::string packageName, engine::PackagePlayMode playMode, bool onlyInit, bool commonRes)
    : packageName_(std::move(packageName)), playMode_(playMode), onlyInit_(onlyInit), commonRes_(commonRes) {}

void PatchOperation::OnStart() {
    step_ = PatchStep::Update;
    ChangeTo(Node::PatchStateInitPackage);
}

void PatchOperation::OnUpdate() {
    if (step_ == PatchStep::Update && retryAt_ && engine::Time::unscaledTimeAsDouble() >= *retryAt_)
        return ChangeTo(Node::PatchCreateDownloaderNode);
    if (step_ != PatchStep::Update || !awaited_ || !awaited_->IsDone()) return;
    const bool succeeded = awaited_->Succeeded();
    // Both members are emptied before the continuation runs, because it may enter a new node and
    // set them again; clearing them afterwards would lose the new wait.
    awaited_.reset();
    std::exchange(then_, {})(succeeded);
}

// Holds one operation at a time. The OnUpdate call at the end lets an operation that is already
// done continue at once, so several steps can run nested within one call.
void PatchOperation::Await(std::shared_ptr<engine::AssetOperation> operation, std::function<void(bool)> then) {
    awaited_ = std::move(operation);
    then_ = std::move(then);
    OnUpdate();
}

// Takes the message by value to enter itself as the sender. A listener may call Answer during the
// send, so the node can have changed when this returns; callers therefore do nothing more after
// sending a message that invites an answer.
void PatchOperation::Send(PatchStatus status) {
    status.operation = this;
    PatchStatusEvents::Send(status);
}

void PatchOperation::SendStep(const char* text) {
    PatchStatus status;
    status.stepText = text;
    Send(status);
}

void PatchOperation::Report(PatchStatus::Kind kind, const std::string& error) {
    engine::Debug::LogWarning(error);
    PatchStatus status;
    status.kind = kind;
    status.error = error;
    Send(status);
}

void PatchOperation::Answer(PatchEvents answer) {
    // Answers that come before the start or after the finish are ignored.
    if (step_ != PatchStep::Update) return;
    switch (answer) {
    case PatchEvents::RetryInitialize:
        return ChangeTo(Node::PatchStateInitPackage);
    case PatchEvents::BeginDownload:
        return ChangeTo(Node::PatchDownloadFilesNode);
    case PatchEvents::RetryRequestVersion:
        return ChangeTo(Node::PatchStateRequestVersion);
    case PatchEvents::RetryUpdateManifest:
        return ChangeTo(Node::PatchUpdateManifestNode);
    case PatchEvents::RetryDownload:
        // A downloader still running ends first, so two never write the same files.
        if (downloader_ && !downloader_->IsDone()) {
            // The continuation in EnterDownloadFiles reads this flag when the downloader ends and
            // schedules the retry then; if the download succeeds after all, the flag has no
            // effect.
            retryAfterDownload_ = true;
            return;
        }
        return RetryDownloadLater();
    }
}

// The delay doubles with each failed download: 1 failure gives 1 * 2^0 = 1 s, 3 give 4 s, and 6
// would give 32 s but are held to 30 s. With no failure counted the delay is zero, and the
// OnUpdate call below can enter the downloader step right away.
void PatchOperation::RetryDownloadLater() {
    const double delay =
        failedDownloads_ < 1 ? 0.0 : std::min(kMaxRetryDelay, kFirstRetryDelay * std::exp2(failedDownloads_ - 1));
    retryAt_ = engine::Time::unscaledTimeAsDouble() + delay;
    OnUpdate();
}

void PatchOperation::ChangeTo(Node node) {
    node_ = node;
    // Entering a node drops the pending retry and the old continuation, so neither can later pull
    // the operation out of the new node. The awaited operation itself is only let go, not
    // cancelled here.
    retryAt_.reset();
    awaited_.reset();
    then_ = {};
    switch (node) {
    case Node::PatchStateInitPackage:
        return EnterInitPackage();
    case Node::PatchStateRequestVersion:
        return EnterRequestVersion();
    case Node::PatchUpdateManifestNode:
        return EnterUpdateManifest();
    case Node::PatchCreateDownloaderNode:
        return EnterCreateDownloader();
    case Node::PatchDownloadFilesNode:
        return EnterDownloadFiles();
    // Only announces the end of the download and moves on within the same call.
    case Node::UpdateDoneState:
        SendStep("Update Complete");
        return ChangeTo(Node::PatchStateDone);
    case Node::PatchStateDone:
        return EnterDone();
    case Node::PatchStateStartGame:
        SendStep("StartGame");
        return Finish();
    }
}

engine::AssetPackage::InitParameters PatchOperation::InitParameters() const {
    engine::AssetPackage::InitParameters params;
    // Web is run as Host; every other play mode becomes Offline.
    const bool host = playMode_ == engine::PackagePlayMode::Host || playMode_ == engine::PackagePlayMode::Web;
    params.mode = host ? engine::PackagePlayMode::Host : engine::PackagePlayMode::Offline;
    params.shippedFolder = HotUpdateConfig::GetPackageFolder(engine::Resources::contentDirectory() + "/Packages",
                                                             packageName_, commonRes_);
    params.mainAddress = HotUpdateConfig::GetPackageUrl(packageName_, commonRes_);
    params.fallbackAddress = params.mainAddress;
    params.cacheFolder = engine::Application::persistentDataPath() + "/Packages/" + packageName_;
    return params;
}

void PatchOperation::EnterInitPackage() {
    SendStep("Check For Updates！");
    engine::AssetPackage& package = engine::AssetPackage::FindOrCreate(packageName_);
    Await(package.Initialize(InitParameters()), [this](bool succeeded) {
        if (succeeded) return ChangeTo(Node::PatchStateRequestVersion);
        Report(PatchStatus::Kind::InitFailed, "init package " + packageName_ + " failed");
    });
}

void PatchOperation::EnterRequestVersion() {
    SendStep("Check For Updates！");
    auto request = engine::AssetPackage::FindOrCreate(packageName_).RequestPackageVersion(kRequestTimeout);
    // The continuation captures the request itself, since awaited_ is already empty when it runs
    // and the text or error is still to be read.
    Await(request, [this, request](bool succeeded) {
        if (!succeeded) return Report(PatchStatus::Kind::VersionRequestFailed, request->Error());
        packageVersion_ = request->Text();
        engine::Debug::Log("Request package version : " + packageVersion_);
        ChangeTo(Node::PatchUpdateManifestNode);
    });
}

void PatchOperation::EnterUpdateManifest() {
    SendStep("Check For Updates！");
    auto update =
        engine::AssetPackage::FindOrCreate(packageName_).UpdatePackageManifest(packageVersion_, kRequestTimeout);
    Await(update, [this, update](bool succeeded) {
        if (!succeeded) return Report(PatchStatus::Kind::ManifestUpdateFailed, update->Error());
        // An operation that only initialises skips the downloader but still passes through the
        // done step, with its cache clearing and the start of the next entry.
        ChangeTo(onlyInit_ ? Node::PatchStateDone : Node::PatchCreateDownloaderNode);
    });
}

bool PatchOperation::HasRoomFor(std::int64_t bytes) {
    const double needed = GameUtils::BytesToMegabytes(bytes);
    // The comparison is strict: a download needing exactly the free space counts as not fitting.
    if (freeMegabytes) return needed < freeMegabytes();
    return QuzelNativeUtil::IsEnoughDisk(static_cast<float>(needed));
}

void PatchOperation::EnterCreateDownloader() {
    SendStep("CreateDownloader");
    // A new downloader replaces the one the deferred retry was waiting for, so that request is
    // settled.
    retryAfterDownload_ = false;
    downloader_ =
        engine::AssetPackage::FindOrCreate(packageName_).CreateResourceDownloader(packageName_, kDownloadLimits);
    if (downloader_->TotalDownloadCount() == 0) {
        engine::Debug::Log("Not found any download files !");
        // With nothing to download, the operation finishes from here without passing through the
        // two done nodes, so no cache clearing takes place.
        return StartNextEntry();
    }
    if (!HasRoomFor(downloader_->TotalDownloadBytes())) {
        UIMgr* windows = UIMgr::Instance();
        UIObject* hint =
            windows ? windows->Open("GameHintUI", LocalizationMgr::GetText("package_failed_Storage")) : nullptr;
        // Confirming the hint tries the downloader step again.
        if (auto* dialog = dynamic_cast<UI::GameHintUI*>(hint))
            dialog->OnClick = [this] {
                // The hint can be confirmed after the operation has ended, and a finished
                // operation must not re-enter a step.
                if (step_ == PatchStep::Update) ChangeTo(Node::PatchCreateDownloaderNode);
            };
        return;
    }
    PatchStatus found;
    found.kind = PatchStatus::Kind::FilesFound;
    found.fileCount = downloader_->TotalDownloadCount();
    found.totalBytes = downloader_->TotalDownloadBytes();
    // Nothing is awaited after this message: the download starts only when a listener answers
    // BeginDownload, which may happen inside this call.
    Send(found);
}

void PatchOperation::EnterDownloadFiles() {
    SendStep("Start DownLoad！");
    // BeginDownload can be answered before a downloader exists; the step that creates one then
    // runs first and announces the files again.
    if (!downloader_) return ChangeTo(Node::PatchCreateDownloaderNode);
    downloader_->onDownloadError = [this](const std::string& file, const std::string& error) {
        PatchStatus failed;
        failed.kind = PatchStatus::Kind::FileDownloadFailed;
        failed.fileName = file;
        failed.error = error;
        Send(failed);
    };
    downloader_->onDownloadProgress = [this](int total, int current, std::int64_t totalBytes, std::int64_t bytes) {
        PatchStatus progress;
        progress.kind = PatchStatus::Kind::DownloadProgress;
        progress.fileCount = total;
        progress.currentCount = current;
        progress.totalBytes = totalBytes;
        progress.currentBytes = bytes;
        Send(progress);
    };
    // The callbacks are set before the start, so no early error or progress message is missed.
    downloader_->BeginDownload();
    Await(downloader_, [this](bool succeeded) {
        if (succeeded) {
            failedDownloads_ = 0;
            return ChangeTo(Node::UpdateDoneState);
        }
        // The count grows over successive retries, which lengthens the back-off, and returns to
        // zero only on success. If no retry was asked for while the downloader ran, the operation
        // waits here for an answer.
        ++failedDownloads_;
        if (retryAfterDownload_) RetryDownloadLater();
    });
}

void PatchOperation::EnterDone() {
    SendStep("Complete！");
    engine::AssetPackage::FindOrCreate(packageName_).ClearUnusedCacheFiles();
    StartNextEntry();
}

// The next entry is fetched first, but its download starts only after this operation is marked
// done, so the manager does not meet it as still running. An entry exists only if there was a
// manager, which is why the pointer needs no second check below.
void PatchOperation::StartNextEntry() {
    HotUpdateMgr* manager = engine::Object::FindObjectOfType<HotUpdateMgr>();
    const std::optional<PackageDownloadEntry> next = manager ? manager->GetNextDownLoadPackage() : std::nullopt;
    ChangeTo(Node::PatchStateStartGame);
    if (!next) return;
    engine::Debug::Log("nextPackageName = " + next->packageName);
    if (!next->packageName.empty()) manager->DownLoadPackage(next->packageName, next->loadType);
}

void PatchOperation::Finish() {
    // From here on OnUpdate and Answer do nothing.
    step_ = PatchStep::Done;
    Succeed();
    engine::Debug::Log("Package " + packageName_ + " patch done !");
}

} // namespace Game
