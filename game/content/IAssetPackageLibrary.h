#pragma once

#include "game/content/IAssetPackage.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

// The asset package library the game loads packages from; installed once by whoever provides it.
class IAssetPackageLibrary {
public:
    virtual ~IAssetPackageLibrary() = default;
    // The package registered under the name, or none.
    virtual IAssetPackage* GetPackage(const std::string& name) = 0;
    // Every package the library holds and has initialised.
    virtual std::vector<IAssetPackage*> Packages() = 0;

    // Replaces the installed library (none uninstalls it).
    static void Install(std::shared_ptr<IAssetPackageLibrary> library) { installed_ = std::move(library); }
    static IAssetPackageLibrary* Installed() { return installed_.get(); }

private:
    static inline std::shared_ptr<IAssetPackageLibrary> installed_;
};

} // namespace Game
