#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace BE {

// A pooled "collected" label that rises from an object in the world and fades out in the last
// third of its life, then goes back to the pool.
class UICollect : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::CanvasGroup> groupRoot;
    engine::Ref<engine::ui::Text> Name;
    engine::Ref<engine::Transform> tr;
    engine::Vector3 velocity{0.0f, 3.0f, 0.0f};
    float lifeTime = 1.0f;
    float age = 0.0f;
    engine::Ref<engine::Transform> trObject;
    engine::Vector3 vOffset{0.0f};

    // Starts the label's life over the target, `offset` above it.
    void Init(engine::Transform* target, const engine::Vector3& offset);

protected:
    void Update() override;

private:
    void Step(float dt);
};

} // namespace BE
