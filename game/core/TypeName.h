#pragma once

#include <string>
#include <typeinfo>

namespace Game {

// Readable names of C++ types in dotted form: Game::UI::MainUI -> "Game.UI.MainUI".
class TypeName {
public:
    static std::string Full(const std::type_info& type);
    // The name without its namespaces: "MainUI".
    static std::string Simple(const std::type_info& type);

    template <class T>
    static std::string Full() {
        return Full(typeid(T));
    }
    template <class T>
    static std::string Simple() {
        return Simple(typeid(T));
    }
    // The simple name of the object's dynamic type.
    template <class T>
    static std::string SimpleOf(const T& object) {
        return Simple(typeid(object));
    }
};

} // namespace Game
