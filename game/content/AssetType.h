#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include <string>
#include <typeindex>

namespace Game {

// The engine type an asset is loaded as, with the built-in resource load of that type.
struct AssetType {
    using BuiltInLoad = engine::Object* (*)(const std::string& path);

    std::type_index type;
    BuiltInLoad loadBuiltIn;

    template <class T>
    static AssetType Of() {
        return {typeid(T), [](const std::string& path) -> engine::Object* { return engine::Resources::Load<T>(path); }};
    }
    bool operator==(const AssetType& other) const { return type == other.type; }
};

// A path as loaded as one type: the key of the loader cache and the resource manager.
struct AssetKey {
    std::string path;
    std::type_index type;

    bool operator==(const AssetKey&) const = default;
};

struct AssetKeyHash {
    std::size_t operator()(const AssetKey& key) const {
        return std::hash<std::string>()(key.path) ^ (key.type.hash_code() * 31u);
    }
};

} // namespace Game
