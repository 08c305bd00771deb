#pragma once

#include <cstdint>
#include <string>

namespace Game {

// How a package of a download list is patched and what its end does.
enum class PackageLoadType : std::int32_t {
    CfgPackage = 1,
    InitPackage = 2,
    PreLoadPackage = 3,
    AutoLoadPackage = 4,
    OnlyInitPackage = 5
};

// One entry of a download list.
struct PackageDownloadEntry {
    PackageDownloadEntry(std::string name, PackageLoadType type) : packageName(std::move(name)), loadType(type) {}
    std::string packageName;
    PackageLoadType loadType;
    bool operator==(const PackageDownloadEntry&) const = default;
};

} // namespace Game
