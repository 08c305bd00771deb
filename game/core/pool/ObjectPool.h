#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// Fixed rings of scene objects per tag, configured in the scene.
class ObjectPool : public engine::MonoBehaviour {
public:
    struct Pool {
        std::string tag;
        engine::Ref<engine::GameObject> template_;
        int size = 0;
        int maxSize = 0;
    };

    static inline engine::Ref<ObjectPool> Instance;

    std::vector<Pool> pools;
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> poolDictionary;

    // The next object of the ring (even if still in use), moved to the pose; none for an
    // unknown tag or a full pool.
    engine::GameObject* SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                      const engine::Quaternion& rotation);

protected:
    void Awake() override;

private:
    engine::GameObject* MakeCopy(const Pool& pool);
};
