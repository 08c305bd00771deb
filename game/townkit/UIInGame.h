#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <vector>

namespace BE {

// Screen labels that follow objects in the world, drawn nearer over farther.
class UIInGame : public engine::MonoBehaviour {
public:
    // One label and the object it follows.
    struct InGameUIEntry {
        engine::Ref<engine::Transform> target;
        engine::Vector3 offset{0.0f}; // kept; labels sit one unit above their target
        engine::Ref<engine::Transform> uiTransform;
        float sortKey = 0.0f;
    };

    static inline UIInGame* instance = nullptr;

    engine::Ref<engine::Transform> InGameUIRoot;
    std::vector<InGameUIEntry> entries;

    // A pooled copy of the label template under InGameUIRoot following the target.
    engine::GameObject* AddInGameUI(engine::GameObject* prefab, engine::Transform* target,
                                    const engine::Vector3& offset);
    // Gives the first label of the target back to the pool.
    void RemoveInGameUI(const engine::Transform* target);

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override;
    void Update() override;
};

} // namespace BE
