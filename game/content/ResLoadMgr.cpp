/*
 * Keeps load operations in a map keyed by path and type, so repeated synchronous loads share one
 * operation. LoadSync creates or reuses an operation, and Release drops a reference and unloads at
 * zero, so each successful LoadSync needs one matching Release. UseOnce pairs the two itself.
 */
#include "game/content/ResLoadMgr.h"

#include "game/content/PackageResLoader.h"

#include <utility>

namespace Game {

ResLoadMgr::OpPtr ResLoadMgr::Find(const std::string& path, const AssetType& type) const {
    const auto found = cache_.find(AssetKeyView{path, type.type});
    return found == cache_.end() ? nullptr : found->second;
}

ResLoadMgr::OpPtr ResLoadMgr::LoadSync(const std::string& path, const AssetType& type) {
    if (OpPtr cached = Find(path, type)) {
        if (cached->State() == ResLoadOp::LoadState::Loding) cached->LoadSync(path);
        cached->AddRef();
        return cached;
    }
    OpPtr op = std::make_shared<PackageResLoader>(type);
    // A failed load returns before the map is touched, so a later call tries again. A new
    // operation starts at count 1, so it needs no AddRef.
    if (!op->LoadSync(path)) return nullptr;
    cache_.emplace(op->Key(), op);
    return op;
}

ResLoadMgr::OpPtr ResLoadMgr::LoadAsync(const std::string& path, const AssetType& type, LoadEndHandler handler) {
    LoadEndHandler forward = [handler = std::move(handler)](ResLoadOp* op) {
        if (handler && op) handler(op);
    };
    OpPtr op = std::make_shared<PackageResLoader>(type);
    // The key is built from the argument because the operation has no path until its LoadAsync
    // runs.
    cache_.try_emplace(AssetKey{path, type.type}, op);
    op->LoadAsync(path, std::move(forward));
    return op;
}

bool ResLoadMgr::Release(const OpPtr& op) {
    if (!op) return false;
    op->Release();
    if (!op->IsUnused()) return false;
    op->Unload();
    cache_.erase(op->Key());
    return true;
}

bool ResLoadMgr::Release(const std::string& path, const AssetType& type) { return Release(Find(path, type)); }

void ResLoadMgr::ReleaseAll() {
    for (auto& [key, op] : cache_) op->Unload();
    cache_.clear();
}

void ResLoadMgr::UseOnce(const std::string& path, const AssetType& type,
                         const std::function<void(engine::Object*)>& use) {
    OpPtr op = LoadSync(path, type);
    use(op ? op->Asset() : nullptr);
    Release(op);
}

void ResLoadMgr::ClearSingleton() {
    Singleton::ClearSingleton();
    Use(nullptr);
    ReleaseAll();
}

} // namespace Game
