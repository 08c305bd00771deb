#pragma once

#include "game/core/records/JsonModelData.h"
#include "game/save/CardBoxKeys.h"

#include <cstdint>

namespace Game {

// Progress of one card box toward its next level; kept in memory only.
class CardBoxData : public JsonModelData<CardBoxData> {
public:
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit(CardBoxKeys::cardBoxType, self.cardBoxType);
        visit(CardBoxKeys::cardBoxLevel, self.cardBoxLevel);
        visit(CardBoxKeys::cardBoxHaveCount, self.cardBoxHaveCount);
    }
    // The collected cards reach the levelup count of the CardBox row of the current level.
    bool CanLevelUp() const;
    std::int32_t CompareTo(const CardBoxData&) const { return 0; }

    std::int32_t maxLevel = 8;
    std::int32_t cardBoxType = 0;
    std::int32_t cardBoxLevel = 1;
    std::int32_t cardBoxHaveCount = 0;
};

} // namespace Game
