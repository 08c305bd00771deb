#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Game {

// The packs of the sorting mode's pack view, laid out when it starts.
class PackRoot : public engine::MonoBehaviour {
public:
    static constexpr const char* kPackPath = "Prefabs/Buildings/PackObj";

    int packCount = 1;

protected:
    void Start() override;
};

} // namespace Game
