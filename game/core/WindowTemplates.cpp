/*
 * Registers builders under their prefixed paths; a path already taken keeps its template, so
 * repeating a call changes nothing.
 */
#include "game/core/WindowTemplates.h"

#include <string>

namespace Game {

void RegisterWindowTemplates(std::span<const WindowTemplate> templates) {
    for (const auto& [name, build] : templates) {
        const std::string path = std::string("UI/") + name;
        if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
    }
}

} // namespace Game
