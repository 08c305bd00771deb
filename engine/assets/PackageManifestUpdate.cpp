/*
 * Starts the text request as an operation of its own, waits for it across updates, then parses,
 * checks and adopts the manifest within a single update.
 */
#include "engine/assets/PackageManifestUpdate.h"

namespace engine {

PackageManifestUpdate::PackageManifestUpdate(std::shared_ptr<PackageTextRequest> request, std::string package,
                                             std::string version, Adopt adopt)
    : request_(std::move(request)), package_(std::move(package)), version_(std::move(version)),
      adopt_(std::move(adopt)) {}

void PackageManifestUpdate::OnStart() { StartOperation(request_); }

void PackageManifestUpdate::OnUpdate() {
    if (!request_->IsDone()) return;
    if (!request_->Succeeded()) return Fail(request_->Error());
    Result<PackageManifest> manifest = PackageManifest::Parse(request_->Text());
    if (!manifest) return Fail(manifest.Error());
    // A well-formed manifest of another package or version is refused before adopt_ can see it.
    if (manifest.Value().package != package_ || manifest.Value().version != version_)
        return Fail("manifest is not " + package_ + " " + version_);
    // An empty text from adopt_ means success; any other text is the reason for the failure.
    const std::string error = adopt_(std::move(manifest).Value());
    if (error.empty())
        Succeed();
    else
        Fail(error);
}

} // namespace engine
