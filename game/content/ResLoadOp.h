#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/core/types/AssetType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

// One load of one asset path as one type: its asset, reference count, state and end handlers.
class ResLoadOp : public std::enable_shared_from_this<ResLoadOp> {
public:
    enum class LoadState {
        Init = 0,
        Loding = 1,
        Loded = 2,
        Error = 3
    };
    // Called once when an asynchronous load ends.
    using LoadEndHandler = std::function<void(ResLoadOp*)>;

    explicit ResLoadOp(AssetType type) : type_(type) {}
    ResLoadOp(const ResLoadOp&) = delete;
    ResLoadOp& operator=(const ResLoadOp&) = delete;
    virtual ~ResLoadOp() = default;

    // Drops the asset and any pending request.
    virtual void Unload() = 0;
    // Starts loading `path`; the handler runs when the load ends.
    virtual bool LoadAsync(const std::string& path, LoadEndHandler handler) = 0;
    // Loads `path` now.
    virtual bool LoadSync(const std::string& path) = 0;

    void AddRef() { ++refCount_; }
    void Release() { --refCount_; }
    bool IsUnused() const { return refCount_ <= 0; }

    std::int32_t RefCount() const { return refCount_; }
    LoadState State() const { return state_; }
    engine::Object* Asset() const { return asset_.get(); }
    const std::string& Path() const { return path_; }
    bool IsAsync() const { return async_; }
    const AssetType& Type() const { return type_; }
    AssetKey Key() const { return {path_, type_.type}; }

    // Appends to the end handlers.
    void AddLoadedHandler(LoadEndHandler handler);
    // Appends the handler while loading, else calls it at once; always true.
    bool WhenLoaded(LoadEndHandler handler);
    // Calls the end handlers once and clears them.
    void NotifyLoaded();

protected:
    std::string path_;
    engine::Ref<engine::Object> asset_;
    LoadState state_ = LoadState::Init;
    bool async_ = false;

private:
    AssetType type_;
    std::int32_t refCount_ = 1;
    std::vector<LoadEndHandler> endHandlers_;
};

} // namespace Game
