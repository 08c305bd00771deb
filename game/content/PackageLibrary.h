#pragma once

#include "game/content/IAssetPackageLibrary.h"
#include "game/content/LibraryPackage.h"

#include <map>
#include <memory>
#include <string>

namespace Game {

// The engine's asset package library as the game's loaders see it.
class PackageLibrary : public IAssetPackageLibrary {
public:
    // The initialised package of the name, or none.
    IAssetPackage* GetPackage(const std::string& name) override;
    std::vector<IAssetPackage*> Packages() override;

private:
    std::map<std::string, std::unique_ptr<LibraryPackage>> packages_;
};

} // namespace Game
