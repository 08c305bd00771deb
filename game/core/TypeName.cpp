/*
 * Demangles a runtime type name and rewrites it in dotted form; Simple then cuts the result of
 * Full.
 */
#include "game/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Game {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the holder must use std::free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

} // namespace

std::string TypeName::Full(const std::type_info& type) {
    std::string name = Demangle(type.name());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string TypeName::Simple(const std::type_info& type) {
    std::string full = Full(type);
    std::size_t templateStart = full.find('<');
    // Searching back from the first '<' skips dots in template arguments: "Game.Pool<Game.Item>"
    // gives "Pool<Game.Item>".
    std::size_t lastDot = full.rfind('.', templateStart);
    return lastDot == std::string::npos ? full : full.substr(lastDot + 1);
}

} // namespace Game
