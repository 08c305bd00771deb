#pragma once

#include "game/save/ModelDataBase.h"

#include <cstdint>

namespace Game {

// One owned avatar or skin item.
class AvatarData : public ModelDataBase {
public:
    AvatarData() = default;
    AvatarData(std::int32_t id, bool isUse) : id(id), isUse(isUse) {}

    engine::Json ToJson() const override;
    bool FromJson(const engine::Json& json) override;

    std::int32_t id = 0;
    bool isUse = false;
};

} // namespace Game
