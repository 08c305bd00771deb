/*
 * Fetches a table's text by resource path, with Load turning a missing asset into an empty text,
 * so only Find can tell missing from empty.
 */
#include "game/tables/TableTextSource.h"

#include "engine/core/TextAsset.h"
#include "game/core/AssetLoads.h"

namespace Game {

std::optional<std::string> TableTextSource::Find(const std::string& path) {
    std::optional<std::string> text;
    // The callback writes to a local by reference, so it has to run before LoadOnce returns. A
    // null asset leaves `text` without a value.
    AssetLoads::LoadOnce<engine::TextAsset>(path, [&text](const engine::TextAsset* asset) {
        if (asset) text = asset->text;
    });
    return text;
}

std::string TableTextSource::Load(const std::string& path) { return Find(path).value_or(std::string()); }

} // namespace Game
