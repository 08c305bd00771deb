/*
 * Hands out shared assets and tracked copies of templates, both loaded through ResLoadMgr. Assets
 * are counted in assets_: an entry holds one loader reference however many users it has, and gives
 * it back when its own count reaches zero. Copies go from LoadTemplate through InstantiateFrom
 * into records_, keyed by object address, together with the operation they came from.
 * DestroyInstance removes those records before it destroys the tree, and ReleaseAll empties both
 * maps.
 */
#include "game/content/ResourceMgr.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Format.h"
#include "game/content/ResLoadMgr.h"
#include "game/core/TypeName.h"
#include "game/core/records/TransformSnapshot.h"

#include <algorithm>
#include <utility>

namespace Game {

namespace {

const AssetType& TemplateType() {
    static const AssetType type = AssetType::Of<engine::GameObject>();
    return type;
}

void DestroyNowOrLater(engine::GameObject* object, bool immediate) {
    if (immediate)
        engine::Object::DestroyImmediate(object);
    else
        engine::Object::Destroy(object);
}

void PlaceUnder(engine::GameObject& copy, engine::Transform& parent) {
    engine::Transform& transform = *copy.transform();
    // The pose is captured before the parent changes and applied after it, so the change of parent
    // does not alter the captured values.
    const TransformSnapshot pose = TransformSnapshot::Capture(transform);
    transform.SetParent(&parent, false);
    pose.ApplyTo(transform);
}

} // namespace

ResourceMgr::AssetRefPtr ResourceMgr::FindAsset(const std::string& path, const AssetType& type) const {
    const auto found = assets_.find(AssetKeyView{path, type.type});
    return found == assets_.end() ? nullptr : found->second;
}

ResourceMgr::AssetRefPtr ResourceMgr::AddAssetRef(const std::string& path, std::shared_ptr<ResLoadOp> op) {
    auto [entry, added] = assets_.try_emplace(AssetKey{path, op->Type().type});
    if (added)
        entry->second = std::make_shared<AssetRef>(std::move(op));
    else
        ++entry->second->count_;
    return entry->second;
}

ResourceMgr::AssetRefPtr ResourceMgr::AcquireAsset(const std::string& path, const AssetType& type) {
    if (AssetRefPtr held = FindAsset(path, type)) {
        ++held->count_;
        return held;
    }
    ResLoadMgr* loads = ResLoadMgr::Instance();
    std::shared_ptr<ResLoadOp> op = loads ? loads->LoadSync(path, type) : nullptr;
    if (op && op->Asset()) return AddAssetRef(path, std::move(op));
    engine::Debug::LogWarning("not find Resource [" + path + "]");
    return nullptr;
}

engine::Object* ResourceMgr::LoadAsset(const std::string& path, const AssetType& type) {
    if (path.empty()) return nullptr;
    // A held asset is returned without copying its handle. The count still rises, so this call
    // needs its own ReleaseAsset.
    if (const auto held = assets_.find(AssetKeyView{path, type.type}); held != assets_.end()) {
        ++held->second->count_;
        return held->second->Asset();
    }
    AssetRefPtr handle = AcquireAsset(path, type);
    return handle ? handle->Asset() : nullptr;
}

void ResourceMgr::ReleaseAsset(const AssetRefPtr& handle) {
    if (!handle) return;
    // Just the step from 1 to 0 goes on. A count of 2 drops to 1 and stops, and a surplus release
    // takes 0 to -1 and stops too, so the loader's reference is not given back twice.
    if (handle->count_-- != 1) return;
    const auto entry = assets_.find(handle->op_->Key());
    // A handle may outlive its entry, for instance after ReleaseAll. If the key is gone or now
    // belongs to another handle, the map is left alone.
    if (entry == assets_.end() || entry->second != handle) return;
    // The caller must own `handle`: it is used after this erase, which would destroy it if it were
    // a reference to the map's own pointer.
    assets_.erase(entry);
    if (ResLoadMgr* loads = ResLoadMgr::Instance()) loads->Release(handle->op_);
}

void ResourceMgr::ReleaseAsset(const std::string& path, const AssetType& type) {
    if (!path.empty()) ReleaseAsset(FindAsset(path, type));
}

ResourceMgr::AssetRefPtr ResourceMgr::LoadAssetAsync(const std::string& path, const AssetType& type,
                                                     AssetLoadedHandler handler) {
    AssetRefPtr handle = FindAsset(path, type);
    if (handle) {
        ++handle->count_;
    } else {
        ResLoadMgr* loads = ResLoadMgr::Instance();
        if (!loads) return nullptr;
        handle = AddAssetRef(path, loads->LoadAsync(path, type, {}));
    }
    if (handler) {
        // The handle owns the operation and the operation stores this handler, so a shared pointer
        // here would keep both alive until the load ends. The handler gets null if the handle is
        // gone by then.
        std::weak_ptr<AssetRef> held = handle;
        handle->op_->WhenLoaded([handler = std::move(handler), held](ResLoadOp*) { handler(held.lock()); });
    }
    return handle;
}

engine::Sprite* ResourceMgr::GetAtlasSprite(const std::string& atlas, const std::string& sprite) {
    auto* loaded = LoadAsset<engine::SpriteAtlas>(engine::Format("Atlas/{0}", atlas));
    return loaded ? loaded->GetSprite(sprite) : nullptr;
}

std::shared_ptr<ResLoadOp> ResourceMgr::LoadTemplate(const std::string& path) {
    ResLoadMgr* loads = ResLoadMgr::Instance();
    std::shared_ptr<ResLoadOp> op = loads ? loads->LoadSync(path, TemplateType()) : nullptr;
    if (op && dynamic_cast<engine::GameObject*>(op->Asset())) return op;
    if (op) loads->Release(op); // a load that is no template is not kept
    engine::Debug::LogWarning("not find instance [" + path + "]");
    return nullptr;
}

engine::GameObject* ResourceMgr::InstantiateFrom(const std::shared_ptr<ResLoadOp>& op, const Placement& placement) {
    auto* asset = op ? dynamic_cast<engine::GameObject*>(op->Asset()) : nullptr;
    if (!asset) return nullptr;
    // A world pose takes precedence, and the parent is then not used. With neither, the copy is
    // made with a null parent.
    engine::GameObject* copy = placement.at ? engine::Instantiate(asset, placement.at->position, placement.at->rotation)
                                            : engine::Instantiate(asset, placement.parent);
    if (copy) Track(copy, op);
    return copy;
}

// A dead record under a reused address is overwritten; dead records are swept each time the map doubles.
void ResourceMgr::Track(engine::GameObject* copy, const std::shared_ptr<ResLoadOp>& op) {
    // made_ numbers the copies in order of creation, which InstanceRecords sorts by.
    records_.insert_or_assign(copy, TrackedRecord{{copy, op}, made_++});
    if (records_.size() < sweepAt_) return;
    DropDeadRecords();
    // If 60 of 100 records survive the sweep, the next one comes at 120, so the cost of sweeping
    // is spread over many copies.
    sweepAt_ = 2 * records_.size();
}

void ResourceMgr::DropDeadRecords() {
    std::erase_if(records_, [](const auto& entry) { return !entry.second.record.instance; });
}

engine::GameObject* ResourceMgr::Instantiate(const std::string& path) { return InstantiateUnder(path, nullptr); }

engine::GameObject* ResourceMgr::Instantiate(const std::string& path, const engine::Vector3& position,
                                             const engine::Quaternion& rotation) {
    return InstantiateFrom(LoadTemplate(path), Placement{WorldPose{position, rotation}, nullptr});
}

engine::GameObject* ResourceMgr::InstantiateUnder(const std::string& path, engine::Transform* parent) {
    return InstantiateFrom(LoadTemplate(path), Placement{std::nullopt, parent});
}

std::shared_ptr<ResLoadOp> ResourceMgr::InstantiateAsync(const std::string& path, InstanceLoadedHandler handler) {
    return InstantiateAsyncAt(path, std::nullopt, std::move(handler));
}

std::shared_ptr<ResLoadOp> ResourceMgr::InstantiateAsync(const std::string& path, const engine::Vector3& position,
                                                         const engine::Quaternion& rotation,
                                                         InstanceLoadedHandler handler) {
    return InstantiateAsyncAt(path, WorldPose{position, rotation}, std::move(handler));
}

std::shared_ptr<ResLoadOp> ResourceMgr::InstantiateAsyncAt(const std::string& path, std::optional<WorldPose> pose,
                                                           InstanceLoadedHandler handler) {
    ResLoadMgr* loads = ResLoadMgr::Instance();
    if (!loads) return nullptr;
    return loads->LoadAsync(path, TemplateType(), [path, pose, handler = std::move(handler)](ResLoadOp* op) {
        // The manager is looked up when the load ends, not captured as `this`, because it may have
        // been cleared in between; the handler then gets null.
        ResourceMgr* resources = Instance();
        engine::GameObject* copy =
            resources ? resources->InstantiateFrom(op->shared_from_this(), Placement{pose, nullptr}) : nullptr;
        if (!copy) engine::Debug::LogWarning("not find instance Async[" + path + "]");
        if (handler) handler(copy);
    });
}

std::shared_ptr<ResLoadOp> ResourceMgr::InstantiateModelAsync(const std::string& path, engine::Transform* parent,
                                                              ModelLoadedHandler handler) {
    // The parent can be destroyed during the load, so it is held as a Ref and tested when the copy
    // arrives.
    engine::Ref<engine::Transform> target = parent;
    return InstantiateAsync(path, [target, handler = std::move(handler)](engine::GameObject* copy) {
        if (copy && target)
            PlaceUnder(*copy, *target);
        else if (copy)
            Instance()->DestroyInstance(copy, false);
        if (handler) handler(copy);
    });
}

bool ResourceMgr::DestroyInstance(engine::GameObject* object, bool immediate) {
    if (!object) return false;
    const auto found = records_.find(object);
    // An address can be reused after an object dies, so finding the key is not enough: the
    // record's own Ref must still lead to this object.
    const bool tracked = found != records_.end() && found->second.record.instance.get() == object;
    if (!tracked && !quiet_) {
        engine::Debug::LogWarning(engine::Format("destroy object error! not find obj [{0}] in {1}!", object->name,
                                                 TypeName::Full(typeid(*this))));
    }
    // The records go first because the walk reads the tree's children, which must still exist. An
    // untracked object is destroyed as well, and the result tells the two cases apart.
    DropRecordsUnder(object);
    DestroyNowOrLater(object, immediate);
    return tracked;
}

// One lookup for each object of the destroyed tree.
void ResourceMgr::DropRecordsUnder(const engine::GameObject* destroyed) {
    std::vector<const engine::Transform*> pending{destroyed->transform()};
    while (!pending.empty()) {
        // An explicit stack replaces recursion, so a deep tree does not use up the call stack.
        const engine::Transform* node = pending.back();
        pending.pop_back();
        records_.erase(node->gameObject());
        pending.insert(pending.end(), node->children().begin(), node->children().end());
    }
}

void ResourceMgr::ReleaseAll() {
    // With the records cleared, a later DestroyInstance finds none of these objects; the flag
    // keeps it from warning about them.
    quiet_ = true;
    if (ResLoadMgr* loads = ResLoadMgr::Instance()) {
        for (const InstanceRecord& record : InstanceRecords()) engine::Object::Destroy(record.instance.get());
        // One release per entry is enough whatever the handle's count, as an entry holds one
        // loader reference.
        for (const auto& [key, handle] : assets_) loads->Release(key.path, handle->op_->Type());
    }
    records_.clear();
    assets_.clear();
}

std::vector<ResourceMgr::InstanceRecord> ResourceMgr::InstanceRecords() const {
    std::vector<const TrackedRecord*> live;
    for (const auto& [instance, tracked] : records_)
        if (tracked.record.instance) live.push_back(&tracked);
    // The pointers stay valid while they are sorted because records_ is not changed here.
    std::sort(live.begin(), live.end(),
              [](const TrackedRecord* a, const TrackedRecord* b) { return a->made < b->made; });
    std::vector<InstanceRecord> records;
    records.reserve(live.size());
    for (const TrackedRecord* tracked : live) records.push_back(tracked->record);
    return records;
}

std::vector<ResourceMgr::AssetRefPtr> ResourceMgr::HeldAssets() const {
    std::vector<AssetRefPtr> held;
    // Copying a handle does not raise its count_, so the list needs no matching ReleaseAsset.
    for (const auto& [key, handle] : assets_) held.push_back(handle);
    return held;
}

} // namespace Game
