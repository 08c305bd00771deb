/*
 * Orders sets by comparing four fields in turn: unfinished set 9 gives -1 against finished set 2.
 */
#include "game/save/SetData.h"

#include <compare>
#include <tuple>

namespace Game {

std::int32_t SetData::CompareTo(const SetData& other) const {
    const auto order = std::tie(isFinish, maxPassTimes, stageID, setID) <=>
                       std::tie(other.isFinish, other.maxPassTimes, other.stageID, other.setID);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace Game
