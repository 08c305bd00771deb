/*
 * Keeps one wrapper for each package name asked for, made on first use, so repeated lookups give
 * the same pointer.
 */
#include "game/content/PackageLibrary.h"

#include "engine/assets/AssetPackage.h"

namespace Game {

IAssetPackage* PackageLibrary::GetPackage(const std::string& name) {
    std::unique_ptr<LibraryPackage>& package = packages_[name];
    if (!package) package = std::make_unique<LibraryPackage>(name);
    // The wrapper stays in the map even when none is returned, and each call asks it again.
    return package->Package() ? package.get() : nullptr;
}

std::vector<IAssetPackage*> PackageLibrary::Packages() {
    std::vector<IAssetPackage*> packages;
    for (const std::string& name : engine::AssetPackage::Names())
        if (IAssetPackage* package = GetPackage(name)) packages.push_back(package);
    return packages;
}

} // namespace Game
