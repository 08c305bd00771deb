#include "game/content/PackageLibrary.h"

namespace Game {

IAssetPackage* PackageLibrary::GetPackage(const std::string& name) {
    std::unique_ptr<LibraryPackage>& package = packages_[name];
    if (!package) package = std::make_unique<LibraryPackage>(name);
    return package->Package() ? package.get() : nullptr;
}

} // namespace Game
