#pragma once

namespace Game {

// Calls `call` with the module's instance when the module exists; nothing otherwise.
template <class Module, class Call>
void WithModule(Call call) {
    if (Module* module = Module::Instance()) call(*module);
}

} // namespace Game
