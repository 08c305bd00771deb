#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SavedField.h"

#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The component types template files can hold: each under its type name with the fields its
// class declares (static DeclareSavedFields(SavedFieldList<T>&)).
class SavedComponents {
public:
    struct Type {
        std::string name;
        std::type_index type;
        Component* (*add)(GameObject& object);
        std::vector<std::unique_ptr<SavedField>> fields;
    };

    // Registers T under `name` with the fields T::DeclareSavedFields declares; a second
    // registration of the same name replaces the first.
    template <class T>
    static bool Register(const std::string& name) {
        return Register<T>(name, &T::DeclareSavedFields);
    }
    // Registers T under `name` with the fields `declare` declares.
    template <class T>
    static bool Register(const std::string& name, void (*declare)(SavedFieldList<T>&)) {
        SavedFieldList<T> list;
        declare(list);
        Add(Type{name, typeid(T), [](GameObject& object) -> Component* { return object.AddComponent<T>(); },
                 std::move(list.fields)});
        return true;
    }

    static const Type* Find(const std::string& name);
    // The type of exactly this class (not of a base), or none.
    static const Type* Find(std::type_index type);

private:
    static void Add(Type type);
};

} // namespace engine
