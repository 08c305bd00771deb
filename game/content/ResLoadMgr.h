#pragma once

#include "game/content/ResLoadOp.h"
#include "game/core/Singleton.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Game {

// The loader cache: one reference-counted load operation per asset path and type.
class ResLoadMgr : public Singleton<ResLoadMgr> {
public:
    using LoadEndHandler = ResLoadOp::LoadEndHandler;
    using OpPtr = std::shared_ptr<ResLoadOp>;

    bool Init() { return true; }
    // The cached operation, or none.
    OpPtr Find(const std::string& path, const AssetType& type) const;
    // The cached operation with one more reference (finishing a pending load), or a new one; none on failure.
    OpPtr LoadSync(const std::string& path, const AssetType& type);
    template <class T>
    OpPtr LoadSync(const std::string& path) {
        return LoadSync(path, AssetType::Of<T>());
    }
    // Starts a new operation, cached only when the path had none; the handler gets it when it ends.
    OpPtr LoadAsync(const std::string& path, const AssetType& type, LoadEndHandler handler);
    // Drops one reference; at zero unloads the operation and its path's entry. True when unloaded.
    bool Release(const OpPtr& op);
    bool Release(const std::string& path, const AssetType& type);
    // Hands the asset (none when missing or without a loader cache) to `use`, then releases the load.
    template <class T, class Use>
    static void LoadOnce(const std::string& path, Use&& use) {
        ResLoadMgr* loads = Instance();
        OpPtr op = loads ? loads->LoadSync<T>(path) : nullptr;
        use(op ? dynamic_cast<T*>(op->Asset()) : nullptr);
        if (loads) loads->Release(op);
    }
    // Unloads and drops every cached operation whatever its count.
    void ReleaseAll();
    // Clears the instance, then releases everything.
    void ClearSingleton() override;

    std::size_t CachedCount() const { return cache_.size(); }

private:
    std::unordered_map<AssetKey, OpPtr, AssetKeyHash, AssetKeyEqual> cache_;
};

} // namespace Game
