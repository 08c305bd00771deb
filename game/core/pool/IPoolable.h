#pragma once

namespace Game {

// A plain object kept by PlainObjectPool; it resets itself when handed out or taken back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnRelease() = 0;
    virtual void OnGet() = 0;
};

} // namespace Game
