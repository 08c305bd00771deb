#pragma once

#include "game/content/ResLoadOp.h"
#include "game/core/AssetLoads.h"
#include "game/core/Singleton.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Game {

// The loader cache: one reference-counted load operation per asset path and type.
class ResLoadMgr : public Singleton<ResLoadMgr>, public AssetLoads {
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
    void UseOnce(const std::string& path, const AssetType& type,
                 const std::function<void(engine::Object*)>& use) override;
    // Unloads and drops every cached operation whatever its count.
    void ReleaseAll();
    // Clears the instance (and the source of one-use loads), then releases everything.
    void ClearSingleton() override;

    std::size_t CachedCount() const { return cache_.size(); }

private:
    std::unordered_map<AssetKey, OpPtr, AssetKeyHash, AssetKeyEqual> cache_;
};

} // namespace Game
