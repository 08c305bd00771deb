#pragma once

namespace engine {

// A component the animation step advances each frame by the scaled frame time.
class IAnimated {
public:
    IAnimated() = default;
    IAnimated(const IAnimated&) {}
    IAnimated& operator=(const IAnimated&) { return *this; }
    virtual ~IAnimated() = default;
    virtual void Advance(float delta) = 0;

private:
    friend class AnimationSystem;
    bool registered_ = false;
};

} // namespace engine
