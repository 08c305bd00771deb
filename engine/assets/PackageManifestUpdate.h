#pragma once

#include "engine/assets/AssetOperation.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/PackageTextRequest.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Fetches a package manifest, checks it (readable, safe file names, the expected package and
// version) and hands it to `adopt`; fails with the reason otherwise.
class PackageManifestUpdate : public AssetOperation {
public:
    using Adopt = std::function<std::string(PackageManifest manifest)>;

    PackageManifestUpdate(std::shared_ptr<PackageTextRequest> request, std::string package, std::string version,
                          Adopt adopt);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    std::shared_ptr<PackageTextRequest> request_;
    std::string package_;
    std::string version_;
    Adopt adopt_;
};

} // namespace engine
