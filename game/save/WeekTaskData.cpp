/*
 * Starts the week over by zeroing the score and emptying the rewards.
 */
#include "game/save/WeekTaskData.h"

namespace Game {

void WeekTaskData::Reset() {
    weekTaskTotalScore = 0;
    weekTaskDic.Clear();
}

} // namespace Game
