#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/text/Json.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;

// What a template file's fields refer through: objects of the same file by local id, assets by
// path. Id 0 and an empty path stand for none.
class SavedRefs {
public:
    virtual ~SavedRefs() = default;
    virtual int IdOf(const Object* object) const = 0;
    virtual Object* ObjectOf(int id) const = 0;
    virtual std::string AssetPathOf(const Object* asset) const = 0;
    virtual Object* LoadAsset(std::type_index type, const std::string& path) const = 0;
};

namespace saved {

// A float written with the fewest digits that read back as the same float.
Json Float(float value);

inline Json Write(bool value, const SavedRefs&) { return value; }
inline Json Write(int value, const SavedRefs&) { return value; }
inline Json Write(float value, const SavedRefs&) { return Float(value); }
inline Json Write(const std::string& value, const SavedRefs&) { return value; }
Json Write(const Vector2& value, const SavedRefs&);
Json Write(const Vector3& value, const SavedRefs&);
Json Write(const Quaternion& value, const SavedRefs&);
Json Write(const Color& value, const SavedRefs&);

void Read(const Json& in, bool& out, const SavedRefs&);
void Read(const Json& in, int& out, const SavedRefs&);
void Read(const Json& in, float& out, const SavedRefs&);
void Read(const Json& in, std::string& out, const SavedRefs&);
void Read(const Json& in, Vector2& out, const SavedRefs&);
void Read(const Json& in, Vector3& out, const SavedRefs&);
void Read(const Json& in, Quaternion& out, const SavedRefs&);
void Read(const Json& in, Color& out, const SavedRefs&);

template <class E>
requires std::is_enum_v<E> Json Write(E value, const SavedRefs&) { return static_cast<long long>(value); }
template <class E>
requires std::is_enum_v<E>
void Read(const Json& in, E& out, const SavedRefs&) { out = static_cast<E>(AsInt(in)); }

// Objects and components are kept in the file; anything else is an asset.
template <class T>
constexpr bool isLocal = std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>;

template <class T>
Json Write(const Ref<T>& value, const SavedRefs& refs) {
    const Object* target = value.object();
    if (!target) return nullptr;
    if constexpr (isLocal<T>) {
        const int id = refs.IdOf(target);
        return id ? Json(id) : Json(nullptr);
    } else {
        const std::string path = refs.AssetPathOf(target);
        return path.empty() ? Json(nullptr) : Json(path);
    }
}

template <class T>
void Read(const Json& in, Ref<T>& out, const SavedRefs& refs) {
    Object* target = nullptr;
    if constexpr (isLocal<T>) {
        if (!in.is_null()) target = refs.ObjectOf(AsInt(in));
    } else {
        if (!in.is_null()) target = refs.LoadAsset(typeid(T), AsString(in));
    }
    out = dynamic_cast<T*>(target);
}

template <class E>
Json Write(const std::vector<E>& values, const SavedRefs& refs) {
    Json out = Json::array();
    for (const E& value : values) out.push_back(Write(value, refs));
    return out;
}

template <class E>
void Read(const Json& in, std::vector<E>& out, const SavedRefs& refs) {
    out.clear();
    for (const Json& item : AsArray(in)) Read(item, out.emplace_back(), refs);
}

} // namespace saved

// One saved member of a component type: its name in the file and how it is written and read.
class SavedField {
public:
    explicit SavedField(std::string fieldName) : name(std::move(fieldName)) {}
    virtual ~SavedField() = default;
    virtual Json Write(const Component& holder, const SavedRefs& refs) const = 0;
    // Raises JsonTypeError when the value is of another kind.
    virtual void Read(Component& holder, const Json& in, const SavedRefs& refs) const = 0;

    std::string name;
};

template <class H, class V>
class SavedMember final : public SavedField {
public:
    SavedMember(std::string fieldName, V H::*member) : SavedField(std::move(fieldName)), member_(member) {}
    Json Write(const Component& holder, const SavedRefs& refs) const override {
        return saved::Write(dynamic_cast<const H&>(holder).*member_, refs);
    }
    void Read(Component& holder, const Json& in, const SavedRefs& refs) const override {
        saved::Read(in, dynamic_cast<H&>(holder).*member_, refs);
    }

private:
    V H::*member_;
};

// The saved fields a component type declares once, in its static DeclareSavedFields(list).
template <class T>
class SavedFieldList {
public:
    // Adds the member (of T or of one of its bases) under `name`.
    template <class H, class V>
    SavedFieldList& Add(std::string name, V H::*member) requires std::is_base_of_v<H, T> {
        fields.push_back(std::make_unique<SavedMember<H, V>>(std::move(name), member));
        return *this;
    }

    std::vector<std::unique_ptr<SavedField>> fields;
};

} // namespace engine
