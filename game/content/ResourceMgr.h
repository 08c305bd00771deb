#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/content/ResLoadOp.h"
#include "game/core/SharedAssets.h"
#include "game/core/TrackedInstances.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Transform;
} // namespace engine

namespace Game {

// Loads assets by path with reference-counted handles, and makes and destroys tracked
// instances of asset templates.
class ResourceMgr : public TrackedInstances, public SharedAssets {
public:
    // A held asset: its load operation and how many holders it has.
    class AssetRef {
    public:
        explicit AssetRef(std::shared_ptr<ResLoadOp> op) : op_(std::move(op)) {}
        const std::shared_ptr<ResLoadOp>& Op() const { return op_; }
        std::int32_t Count() const { return count_; }
        engine::Object* Asset() const { return op_->Asset(); }
        const std::string& Path() const { return op_->Path(); }

    private:
        friend class ResourceMgr;
        std::shared_ptr<ResLoadOp> op_;
        std::int32_t count_ = 1;
    };
    using AssetRefPtr = std::shared_ptr<AssetRef>;

    // One instance made by the manager and the operation of its template.
    struct InstanceRecord {
        engine::Ref<engine::GameObject> instance;
        std::shared_ptr<ResLoadOp> op;
    };

    using AssetLoadedHandler = std::function<void(const AssetRefPtr&)>;
    using InstanceLoadedHandler = std::function<void(engine::GameObject*)>;
    using ModelLoadedHandler = std::function<void(engine::GameObject*)>;

    ResourceMgr() = default;
    ResourceMgr(const ResourceMgr&) = delete;
    ResourceMgr& operator=(const ResourceMgr&) = delete;
    ~ResourceMgr() override = default;

    static ResourceMgr* Instance() { return instance_; }

    // The stored handle, or none; takes no reference.
    AssetRefPtr FindAsset(const std::string& path, const AssetType& type) const;
    // The stored handle with one more reference, or a new handle over the operation.
    AssetRefPtr AddAssetRef(const std::string& path, std::shared_ptr<ResLoadOp> op);
    // The handle with one more reference, loading the asset now; none (with a warning) when it is missing.
    AssetRefPtr AcquireAsset(const std::string& path, const AssetType& type);
    // The asset, holding one more reference; none for an empty path or a missing asset.
    template <class T>
    T* LoadAsset(const std::string& path) {
        return dynamic_cast<T*>(LoadAsset(path, AssetType::Of<T>()));
    }
    engine::Object* LoadAsset(const std::string& path, const AssetType& type) override;
    // Gives one reference back; the last one drops the handle and releases its load.
    void ReleaseAsset(const AssetRefPtr& handle);
    template <class T>
    void ReleaseAsset(const std::string& path) {
        ReleaseAsset(path, AssetType::Of<T>());
    }
    void ReleaseAsset(const std::string& path, const AssetType& type) override;
    // The handle with one more reference; the handler gets it when the load ends (at once if it has).
    template <class T>
    AssetRefPtr LoadAssetAsync(const std::string& path, AssetLoadedHandler handler = {}) {
        return LoadAssetAsync(path, AssetType::Of<T>(), std::move(handler));
    }
    AssetRefPtr LoadAssetAsync(const std::string& path, const AssetType& type, AssetLoadedHandler handler);
    // The sprite of the atlas "Atlas/{atlas}", or none; every call holds one more reference on the atlas.
    engine::Sprite* GetAtlasSprite(const std::string& atlas, const std::string& sprite);

    // A tracked copy of the template at `path`, or none (with a warning) when it is missing.
    engine::GameObject* Instantiate(const std::string& path);
    engine::GameObject* Instantiate(const std::string& path, const engine::Vector3& position,
                                    const engine::Quaternion& rotation);
    // A tracked copy under `parent` with the template's own local pose.
    engine::GameObject* InstantiateUnder(const std::string& path, engine::Transform* parent) override;
    // Loads in a later frame, then hands a tracked copy (none when the template is missing) to the handler.
    std::shared_ptr<ResLoadOp> InstantiateAsync(const std::string& path, InstanceLoadedHandler handler);
    std::shared_ptr<ResLoadOp> InstantiateAsync(const std::string& path, const engine::Vector3& position,
                                                const engine::Quaternion& rotation, InstanceLoadedHandler handler);
    // As InstantiateAsync, placed under `parent`; the copy is destroyed when the parent went meanwhile.
    std::shared_ptr<ResLoadOp> InstantiateModelAsync(const std::string& path, engine::Transform* parent,
                                                     ModelLoadedHandler handler);
    // Destroys the object (now or at the end of the frame) and drops its record and the records under it;
    // true when it was tracked. The instance's loader reference stays until the loader cache is released. An untracked
    // object is destroyed too, after a warning.
    bool DestroyInstance(engine::GameObject* object, bool immediate = false) override;
    // DestroyInstance (at the end of the frame) through the instance, or a plain destroy without one.
    static void DestroyTracked(engine::GameObject* object) { TrackedInstances::Destroy(object); }
    // LoadAsset through the instance (one more reference); none without one.
    template <class T>
    static T* LoadShared(const std::string& path) {
        return instance_ ? instance_->LoadAsset<T>(path) : nullptr;
    }
    // InstantiateUnder through the instance; none without one.
    static engine::GameObject* InstantiateShared(const std::string& path, engine::Transform* parent) {
        return instance_ ? instance_->InstantiateUnder(path, parent) : nullptr;
    }
    // Destroys every tracked instance, releases every handle and silences later untracked destroys.
    void ReleaseAll();

    // The live tracked instances, oldest first.
    std::vector<InstanceRecord> InstanceRecords() const;
    std::vector<AssetRefPtr> HeldAssets() const;

protected:
    static inline ResourceMgr* instance_ = nullptr;

private:
    struct WorldPose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    // Where a copy goes: at a world pose, else under the parent (or a scene root) with its local pose.
    struct Placement {
        std::optional<WorldPose> at;
        engine::Transform* parent;
    };
    std::shared_ptr<ResLoadOp> LoadTemplate(const std::string& path);
    engine::GameObject* InstantiateFrom(const std::shared_ptr<ResLoadOp>& op, const Placement& placement);
    std::shared_ptr<ResLoadOp> InstantiateAsyncAt(const std::string& path, std::optional<WorldPose> pose,
                                                  InstanceLoadedHandler handler);
    // A record and when it was made, for the oldest-first order.
    struct TrackedRecord {
        InstanceRecord record;
        std::uint64_t made;
    };
    void Track(engine::GameObject* copy, const std::shared_ptr<ResLoadOp>& op);
    void DropRecordsUnder(const engine::GameObject* destroyed);
    void DropDeadRecords();

    // Keyed by instance; a record whose instance went another way stays until the next sweep.
    std::unordered_map<const engine::GameObject*, TrackedRecord> records_;
    std::uint64_t made_ = 0;
    std::size_t sweepAt_ = 0;
    std::unordered_map<AssetKey, AssetRefPtr, AssetKeyHash, AssetKeyEqual> assets_;
    bool quiet_ = false;
};

} // namespace Game
