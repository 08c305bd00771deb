#pragma once

#include "game/core/Singleton.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Game {

// Stack of the registered feature modules. The registry owns them; clearing
// pops them newest first, clears each singleton and drops the module.
class ModuleRegistry : public Singleton<ModuleRegistry> {
public:
    ModuleRegistry() = default;
    ~ModuleRegistry() override;

    void Register(std::unique_ptr<IModule> module);
    void ClearAll();
    std::size_t Count() const { return modules_.size(); }
    // Oldest first.
    const std::vector<std::unique_ptr<IModule>>& Modules() const { return modules_; }

    // Constructs a module of type T, registers it and returns it.
    template <class T>
    T& Register() {
        auto module = std::make_unique<T>();
        T& ref = *module;
        Register(std::move(module));
        return ref;
    }

private:
    std::vector<std::unique_ptr<IModule>> modules_;
};

} // namespace Game
