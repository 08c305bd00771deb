#pragma once

#include "game/core/types/GameEventId.h"
#include "game/core/types/TaskEventType.h"
#include "platform/analytics/EventValue.h"

#include <any>
#include <cstdint>
#include <string>

namespace Game {

// The player module's outgoing notices to the task, window, analytics and attribution modules;
// each does nothing while its module is absent.
class PlayerEvents {
public:
    // Counts the amount towards the tasks of that event type.
    static void TaskEvent(TaskEventType type, std::int32_t amount);
    // Broadcasts the event to the open windows.
    static void SendWindowEvent(GameEventId id, const std::any& argument = {});
    // Opens the named window with the parameter.
    static void OpenWindow(const std::string& name, const std::any& parameter = {});
    // Sends a product analytics event.
    static void Report(const std::string& name, const platform::EventProperties& properties);
    // Sends an attribution event.
    static void Attribute(const std::string& name, const std::string& value);
};

} // namespace Game
