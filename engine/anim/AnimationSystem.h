#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class IAnimated;

// Advances animators, legacy animations and timelines once per frame,
// after tweens (frame phase AfterUpdate).
class AnimationSystem {
public:
    static void Register(IAnimated* animated);
    static void Update();

private:
    static inline std::vector<Ref<IAnimated>> animated_;
};

} // namespace engine
