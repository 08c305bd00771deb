/*
 * Owns the feature modules and takes them down newest first, so a module goes before those
 * registered ahead of it.
 */
#include "game/core/ModuleRegistry.h"

namespace Game {

ModuleRegistry::~ModuleRegistry() { ClearAll(); }

void ModuleRegistry::Register(std::unique_ptr<IModule> module) {
    if (module) modules_.push_back(std::move(module));
}

void ModuleRegistry::ClearAll() {
    while (!modules_.empty()) {
        // The module leaves the stack before its singleton is cleared, so Count no longer includes
        // it during that call.
        std::unique_ptr<IModule> top = std::move(modules_.back());
        modules_.pop_back();
        top->ClearSingleton();
    }
}

} // namespace Game
