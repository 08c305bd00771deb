#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetPackage.h"
#include "game/content/PatchEvents.h"
#include "game/content/PatchStatusEvents.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Game {

// Brings one asset package up to date: initialise, request the version, update the manifest and,
// unless it only initialises, download the files tagged with its name; then clear stale cached files
// and start the hot-update manager's next entry. Failures go out as status messages and wait for
// an answer (Answer), which sends the operation back to the failed step.
class PatchOperation : public engine::AssetOperation {
public:
    enum class PatchStep {
        None = 0,
        Update = 1,
        Done = 2
    };
    // The steps, in order.
    enum class Node {
        PatchStateInitPackage,
        PatchStateRequestVersion,
        PatchUpdateManifestNode,
        PatchCreateDownloaderNode,
        PatchDownloadFilesNode,
        UpdateDoneState,
        PatchStateDone,
        PatchStateStartGame
    };

    PatchOperation(std::string packageName, engine::PackagePlayMode playMode, bool onlyInit, bool commonRes);

    const std::string& PackageName() const { return packageName_; }
    PatchStep Step() const { return step_; }
    Node CurrentNode() const { return node_; }
    bool OnlyInit() const { return onlyInit_; }
    // "PackageVersion": the version the server reported; empty before.
    const std::string& PackageVersion() const { return packageVersion_; }

    // A user answer to one of this operation's status messages: moves to the step it names. A
    // download retried after failures waits first, 1 s after the first failure and twice as long
    // after each further one (up to 30 s), so a refused file is not asked for again at once.
    void Answer(PatchEvents answer);
    // Ends the operation as succeeded (the last step calls it).
    void Finish();
    // Free disk space in megabytes, replacing the native disk check (tests).
    static inline std::function<double()> freeMegabytes;
    // Whether the persistent data folder has room for that many bytes (asks the native utility).
    static bool HasRoomFor(std::int64_t bytes);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void ChangeTo(Node node);
    void Await(std::shared_ptr<engine::AssetOperation> operation, std::function<void(bool)> then);
    void Send(PatchStatus status);
    void SendStep(const char* text);
    void Report(PatchStatus::Kind kind, const std::string& error);
    engine::AssetPackage::InitParameters InitParameters() const;
    void EnterInitPackage();
    void EnterRequestVersion();
    void EnterUpdateManifest();
    void EnterCreateDownloader();
    void EnterDownloadFiles();
    void EnterDone();
    void StartNextEntry();
    // Creates the downloader again once the back-off after the failed downloads has passed.
    void RetryDownloadLater();

    std::string packageName_;
    engine::PackagePlayMode playMode_;
    bool onlyInit_;
    bool commonRes_;
    PatchStep step_ = PatchStep::None;
    Node node_ = Node::PatchStateInitPackage;
    std::string packageVersion_;
    std::shared_ptr<engine::PackageDownloader> downloader_;
    bool retryAfterDownload_ = false;
    int failedDownloads_ = 0;
    std::optional<double> retryAt_; // unscaled engine time of the next download try
    std::shared_ptr<engine::AssetOperation> awaited_;
    std::function<void(bool)> then_;
};

} // namespace Game
