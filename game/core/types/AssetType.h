#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resources.h"

#include <string>
#include <string_view>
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

// The same key over a borrowed path, to look one up without copying the path.
struct AssetKeyView {
    std::string_view path;
    std::type_index type;
};

struct AssetKeyHash {
    using is_transparent = void;
    std::size_t operator()(const AssetKey& key) const { return Of(key.path, key.type); }
    std::size_t operator()(const AssetKeyView& key) const { return Of(key.path, key.type); }
    static std::size_t Of(std::string_view path, std::type_index type) {
        return std::hash<std::string_view>()(path) ^ (type.hash_code() * 31u);
    }
};

struct AssetKeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.type == b.type && std::string_view(a.path) == std::string_view(b.path);
    }
};

} // namespace Game
