#pragma once

namespace Game {

// A feature module. Modules also offer plain Init/Tick operations by
// convention; the boot component calls those by type.
class IModule {
public:
    virtual ~IModule() = default;
    // Forgets the module's static instance.
    virtual void ClearSingleton() = 0;
};

} // namespace Game
