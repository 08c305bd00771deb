/*
 * Stores a pointer to the entry, which must outlive its use.
 */
#include "game/activities/ActivityBase.h"

namespace Game {

void ActivityBase::Init(const ActivityInfo& info) {
    activityInfo = &info;
    activityId = info.activityID;
}

} // namespace Game
