/*
 * Turns object trees into JSON and back. Writing walks the tree twice: Number hands out ids, then
 * WriteObject emits the form, so a field can refer to something written later. Reading mirrors
 * this: CreateObject builds objects and components and registers their ids, and ReadFields then
 * fills the fields, when every id can be resolved. The reading helpers report malformed input by
 * throwing, and FromJson turns that into a failed Result after destroying the partial tree. Save
 * and Load add the file handling, and PlaceChildren clones a built template into the active scene.
 */
#include "engine/core/TemplateFile.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Instantiate.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Resources.h"
#include "engine/core/SavedComponents.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace engine {

namespace {

namespace fs = std::filesystem;

constexpr int kFormVersion = 1;
const Vector3 kZero(0.0f);
const Vector3 kOne(1.0f);

// Ids of the objects and components of the tree being written.
class WriteRefs final : public SavedRefs {
public:
    // Pre-order ids of the objects, their transforms and their components of saved types.
    void Number(const GameObject& object) {
        // Objects, transforms and components share one sequence. A root with one saved component
        // takes 1, its transform 2 and the component 3, so its first child starts at 4.
        ids_[&object] = next_++;
        for (const auto& component : object.components()) {
            // typeid needs a reference to the component to give its dynamic type. The transform
            // gets an id even when its type is not registered, because WriteTransform always
            // writes one.
            const auto& held = *component;
            if (component.get() == object.transform() || SavedComponents::Find(typeid(held)))
                ids_[component.get()] = next_++;
        }
        for (const Transform* child : object.transform()->children()) Number(*child->gameObject());
    }
    int IdOf(const Object* object) const override {
        auto found = ids_.find(object);
        // 0 stands for "no reference". Ids start at 1, so a target outside the tree, or a
        // component of an unregistered type, comes out as 0.
        return found == ids_.end() ? 0 : found->second;
    }
    Object* ObjectOf(int) const override { return nullptr; }
    std::string AssetPathOf(const Object* asset) const override { return Resources::PathOf(asset); }
    Object* LoadAsset(std::type_index, const std::string&) const override { return nullptr; }

private:
    std::unordered_map<const Object*, int> ids_;
    int next_ = 1;
};

// Objects and components of the tree being read, by id.
class ReadRefs final : public SavedRefs {
public:
    void Add(const Json& form, Object* object) {
        const int id = AsInt(form.at("id"));
        // 0 and negative ids are refused because 0 means "none" on the writing side. emplace
        // leaves an existing entry alone and reports it, which exposes a repeated id.
        if (id <= 0 || !objects_.emplace(id, object).second)
            throw JsonTypeError("bad or repeated id " + std::to_string(id));
    }
    int IdOf(const Object*) const override { return 0; }
    Object* ObjectOf(int id) const override {
        auto found = objects_.find(id);
        // An unknown id resolves to null instead of failing the load.
        return found == objects_.end() ? nullptr : found->second;
    }
    std::string AssetPathOf(const Object*) const override { return {}; }
    Object* LoadAsset(std::type_index type, const std::string& path) const override {
        return Resources::Load(type, path);
    }

private:
    std::unordered_map<int, Object*> objects_;
};

// Values equal to the defaults are left out, and ReadTransform leaves a fresh transform untouched
// for missing keys, so both sides must agree on the defaults.
Json WriteTransform(const Transform& transform, const WriteRefs& refs) {
    Json out{{"id", refs.IdOf(&transform)}};
    if (transform.localPosition() != kZero) out["position"] = saved::Write(transform.localPosition(), refs);
    if (transform.localRotation() != QuaternionUtil::identity())
        out["rotation"] = saved::Write(transform.localRotation(), refs);
    if (transform.localScale() != kOne) out["scale"] = saved::Write(transform.localScale(), refs);
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        out["rect"] = Json{{"anchorMin", saved::Write(rect->anchorMin(), refs)},
                           {"anchorMax", saved::Write(rect->anchorMax(), refs)},
                           {"pivot", saved::Write(rect->pivot(), refs)},
                           {"anchoredPosition", saved::Write(rect->anchoredPosition(), refs)},
                           {"sizeDelta", saved::Write(rect->sizeDelta(), refs)}};
        // For a rect, the five placement values stand in for the position. Only z is kept, under
        // its own key, since the two-dimensional values cannot carry it.
        out.erase("position");
        const float z = transform.localPosition().z;
        if (z != 0.0f) out["z"] = saved::Float(z);
    }
    return out;
}

Json WriteComponent(const Component& component, const SavedComponents::Type& type, const WriteRefs& refs) {
    Json out{{"type", type.name}, {"id", refs.IdOf(&component)}};
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    // Components that are not Behaviours have no enabled flag, so for them the key is never
    // written.
    if (behaviour && !behaviour->enabled()) out["enabled"] = false;
    Json fields = Json::object();
    for (const auto& field : type.fields) fields[field->name] = field->Write(component, refs);
    out["fields"] = std::move(fields);
    return out;
}

// Number must have visited the tree first, otherwise the ids would be 0 and ReadRefs::Add would
// refuse the form. Active, layer 0 and the tag "Untagged" are defaults and are not written.
Json WriteObject(const GameObject& object, const WriteRefs& refs) {
    Json out{{"id", refs.IdOf(&object)}, {"name", object.name}};
    if (!object.activeSelf()) out["active"] = false;
    if (object.layer != 0) out["layer"] = object.layer;
    if (object.tag != "Untagged") out["tag"] = object.tag;
    out["transform"] = WriteTransform(*object.transform(), refs);
    Json components = Json::array();
    for (const auto& component : object.components()) {
        // The transform already has its own key, so it must not appear again among the components.
        if (component.get() == object.transform()) continue;
        const auto& held = *component;
        if (const SavedComponents::Type* type = SavedComponents::Find(typeid(held)))
            components.push_back(WriteComponent(*component, *type, refs));
    }
    if (!components.empty()) out["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : object.transform()->children())
        children.push_back(WriteObject(*child->gameObject(), refs));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

// A component waiting for its fields. `form` points into the JSON given to FromJson, which
// therefore has to stay alive and unchanged until the second pass ends.
struct PendingComponent {
    const Json* form;
    Component* component;
    const SavedComponents::Type* type;
};

// For required keys: throws where FindMember would return null.
const Json& Member(const Json& form, const char* key) {
    const Json* member = FindMember(form, key);
    if (!member) throw JsonTypeError(std::string("missing \"") + key + "\"");
    return *member;
}

void ReadRect(const Json& form, RectTransform& rect, const ReadRefs& refs) {
    Vector2 value;
    const std::pair<const char*, void (RectTransform::*)(const Vector2&)> setters[] = {
        {"anchorMin", &RectTransform::SetAnchorMin},
        {"anchorMax", &RectTransform::SetAnchorMax},
        {"pivot", &RectTransform::SetPivot},
        {"anchoredPosition", &RectTransform::SetAnchoredPosition},
        {"sizeDelta", &RectTransform::SetSizeDelta}};
    // All five keys are required once "rect" is present. They are applied in table order, each
    // read into the same scratch value.
    for (const auto& [key, set] : setters) {
        saved::Read(Member(form, key), value, refs);
        (rect.*set)(value);
    }
}

void ReadTransform(const Json& form, Transform& transform, const ReadRefs& refs) {
    Vector3 vector;
    Quaternion rotation;
    if (const Json* rect = FindMember(form, "rect")) {
        auto* placed = dynamic_cast<RectTransform*>(&transform);
        if (!placed) throw JsonTypeError("rect on a plain transform");
        ReadRect(*rect, *placed, refs);
        if (const Json* z = FindMember(form, "z")) {
            // The position is read back after the placement is set, so x and y are passed on as
            // the placement gave them and only z is replaced.
            Vector3 at = placed->localPosition();
            at.z = AsFloat(*z);
            placed->SetLocalPosition(at);
        }
    }
    if (const Json* position = FindMember(form, "position")) {
        saved::Read(*position, vector, refs);
        transform.SetLocalPosition(vector);
    }
    if (const Json* turn = FindMember(form, "rotation")) {
        saved::Read(*turn, rotation, refs);
        transform.SetLocalRotation(rotation);
    }
    if (const Json* scale = FindMember(form, "scale")) {
        saved::Read(*scale, vector, refs);
        transform.SetLocalScale(vector);
    }
}

// First pass: objects and components, so that the second pass can resolve every id.
void CreateObject(const Json& form, GameObject& object, ReadRefs& refs, std::vector<PendingComponent>& pending) {
    refs.Add(form, &object);
    if (const Json* layer = FindMember(form, "layer")) object.layer = AsInt(*layer);
    if (const Json* tag = FindMember(form, "tag")) object.tag = AsString(*tag);
    const Json& transform = Member(form, "transform");
    // This must come before the id is registered: World::Attach replaces the plain transform with
    // the rect one, and an id registered earlier would lead to the retired transform.
    if (FindMember(transform, "rect")) object.AddComponent<RectTransform>();
    refs.Add(transform, object.transform());
    ReadTransform(transform, *object.transform(), refs);
    if (const Json* components = FindMember(form, "components")) {
        for (const Json& item : AsArray(*components)) {
            const std::string& typeName = AsString(Member(item, "type"));
            const SavedComponents::Type* type = SavedComponents::Find(typeName);
            if (!type) throw JsonTypeError("unknown component type " + typeName);
            Component* component = type->add(object);
            refs.Add(item, component);
            // The fields wait, because they may refer to objects further down the tree that do not
            // exist yet.
            pending.push_back({&item, component, type});
        }
    }
    if (const Json* children = FindMember(form, "children")) {
        for (const Json& child : AsArray(*children)) {
            GameObject* created = GameObject::Create(AsString(Member(child, "name")), object.transform());
            CreateObject(child, *created, refs, pending);
        }
    }
    if (const Json* active = FindMember(form, "active")) object.SetActive(AsBool(*active));
}

// A field missing from the form keeps the value the component was created with. Keys that the type
// does not register are ignored, since the loop runs over registered fields.
void ReadFields(const PendingComponent& pending, const ReadRefs& refs) {
    if (const Json* enabled = FindMember(*pending.form, "enabled")) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(pending.component)) behaviour->SetEnabled(AsBool(*enabled));
    }
    const Json* fields = FindMember(*pending.form, "fields");
    if (!fields) return;
    for (const auto& field : pending.type->fields) {
        if (const Json* value = FindMember(*fields, field->name)) field->Read(*pending.component, *value, refs);
    }
}

} // namespace

Json TemplateFile::ToJson(const GameObject& root) {
    WriteRefs refs;
    refs.Number(root);
    return Json{{"template", kFormVersion}, {"root", WriteObject(root, refs)}};
}

// Writes a neighbouring temporary file and renames it over the target, so "a.json" is first
// written as "a.json.tmp". An error from create_directories is not checked here, because opening
// the temporary file then fails and is reported.
Result<bool> TemplateFile::Save(const GameObject& root, const std::string& file) {
    const std::string text = ToJson(root).dump(1) + "\n";
    const fs::path target(file);
    const fs::path temporary = target.string() + ".tmp";
    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // The flush pushes buffered text out now, so that a write error shows up before the rename
        // replaces the earlier file. The enclosing block closes the stream before that rename.
        if (!out || !(out << text) || !out.flush()) {
            fs::remove(temporary, error);
            return Result<bool>::Fail("cannot write " + temporary.string());
        }
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return Result<bool>::Fail("cannot write " + target.string());
    }
    return Result<bool>::Ok(true);
}

// Checks the outer shape only. Errors deeper in the form surface as exceptions inside FromJson.
bool TemplateFile::IsTemplateForm(const Json& form) {
    const Json* version = FindMember(form, "template");
    return version && version->is_number_integer() && FindMember(form, "root");
}

Result<GameObject*> TemplateFile::FromJson(const Json& form) {
    if (!IsTemplateForm(form)) return Result<GameObject*>::Fail("not a template file");
    GameObject* root = nullptr;
    try {
        const Json& rootForm = form.at("root");
        // The name is read before the object is made, so a missing name leaves `root` null and the
        // handler has nothing to destroy.
        root = World::Get().CreateGameObject(AsString(Member(rootForm, "name")), nullptr, true);
        ReadRefs refs;
        std::vector<PendingComponent> pending;
        CreateObject(rootForm, *root, refs, pending);
        for (const PendingComponent& item : pending) ReadFields(item, refs);
        return Result<GameObject*>::Ok(root);
    } catch (const std::exception& error) {
        // Children are attached to their parent as soon as they are created, so destroying the
        // root takes the whole partial tree with it.
        if (root) Object::DestroyImmediate(root);
        return Result<GameObject*>::Fail(error.what());
    }
}

Result<GameObject*> TemplateFile::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<GameObject*>::Fail("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    Result<Json> form = ParseJson(text.str());
    if (!form) return Result<GameObject*>::Fail(file + ": " + form.Error());
    Result<GameObject*> built = FromJson(form.Value());
    if (!built) return Result<GameObject*>::Fail(file + ": " + built.Error());
    return built;
}

std::vector<GameObject*> TemplateFile::PlaceChildren(const GameObject& holder) {
    // Cloned whole under an inactive stand, so that nothing wakes before every reference is set.
    GameObject* stand = GameObject::Create(holder.name);
    // Clone refreshes activity against its parent, so under an inactive stand the copy stays
    // asleep.
    stand->SetActive(false);
    GameObject* copy = Instantiate(&holder, stand->transform());
    std::vector<GameObject*> roots;
    // The roots are gathered first because SetParent edits the very children list being walked.
    for (Transform* child : copy->transform()->children()) roots.push_back(child->gameObject());
    // With false the local pose is kept. Leaving the stand also refreshes activity, so each root
    // wakes here, before the next one is moved.
    for (GameObject* root : roots) root->transform()->SetParent(nullptr, false);
    // By now the stand holds only the emptied copy of the holder, which goes with it.
    Object::DestroyImmediate(stand);
    return roots;
}

} // namespace engine
