#pragma once

#include "engine/core/Routine.h"
#include "game/content/ResLoadOp.h"

#include <memory>
#include <string>

namespace Game {

class IAssetPackage;

// Loads from the built-in resources, or with hot update on from the current asset package.
class PackageResLoader : public ResLoadOp {
public:
    using ResLoadOp::ResLoadOp;

    // Forgets the asset and the pending resource-folder request.
    void Unload() override;
    // Starts the load; ends in a later frame, or at once with an empty asset when nothing can load.
    bool LoadAsync(const std::string& path, LoadEndHandler handler) override;
    // Loads now; the asset stays none when the path is found nowhere. Always true.
    bool LoadSync(const std::string& path) override;
    // A path's location in a package: the text after its last "/".
    static std::string LocationName(const std::string& path);

private:
    void LoadFromPackage(const std::string& path);
    void EndLoad();
    void FailAsync(const std::string& message);
    static engine::Routine WaitResourceRequest(std::shared_ptr<PackageResLoader> self);
    static engine::Routine LoadFromPackageAsync(std::shared_ptr<PackageResLoader> self);

    engine::Ref<engine::Object> resourceRequest_;
};

} // namespace Game
