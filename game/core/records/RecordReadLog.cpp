/*
 * Joins a member name and a fault into one error-log line; neither may be null.
 */
#include "game/core/records/RecordReadLog.h"

#include "engine/core/Debug.h"

#include <string>

namespace Game {

void RecordReadLog::Report(const char* name, const char* what) {
    engine::Debug::LogError(std::string("Record read error:") + name + " " + what);
}

} // namespace Game
