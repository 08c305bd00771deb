#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace BE {

class SceneTown;

// The ground the build play reads: the root that receives landed bricks and the input component.
class BuildGround : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> trDecoRoot;
    engine::Ref<SceneTown> sceneTown;
};

} // namespace BE
