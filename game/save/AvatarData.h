/*
 * Holds an item id with its in-use flag and lists both for a field visitor.
 */
#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/AvatarDataKeys.h"

#include <cstdint>

namespace Game {

// One owned avatar or skin item.
class AvatarData : public JsonModelData<AvatarData> {
public:
    AvatarData() = default;
    // In `id(id)` the outer name is the member and the inner one the parameter.
    AvatarData(std::int32_t id, bool isUse) : id(id), isUse(isUse) {}

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(AvatarDataKeys::id, self.id);
        visit(AvatarDataKeys::isUse, self.isUse, JsonRecord::WhenSet{});
    }

    std::int32_t id = 0;
    bool isUse = false;
};

} // namespace Game
