#pragma once

#include "engine/text/Event.h"
#include "game/core/types/GameEventId.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/ModuleId.h"
#include "game/core/types/TaskEventType.h"
#include "platform/analytics/EventValue.h"

#include <any>
#include <cstdint>
#include <string>

namespace Game {

// The player module's announcements, raised where its data changes, for the feature modules that
// follow them; and its notices to the window, analytics and attribution modules, each doing nothing
// while its module is absent.
class PlayerEvents {
public:
    // Raised with a task event's type and amount (a part finished, diamonds spent ...).
    static inline engine::Event<TaskEventType, std::int32_t> TaskProgress;
    // Raised after a reward was granted, with its type and count.
    static inline engine::Event<ItemType, std::int32_t> RewardGranted;
    // Raised after a finished part was counted.
    static inline engine::Event<> PartFinished;
    // Raised after a model was completed, with its id.
    static inline engine::Event<std::int32_t> ModelCompleted;
    // Raised after a module opened for the player, with its id.
    static inline engine::Event<ModuleId> ModuleOpened;
    // Raised after the progress unlocks were checked, with the finished parts.
    static inline engine::Event<std::int32_t> ProgressChecked;
    // Raised with the likes a part earned and its model, while the ranking server is reachable.
    static inline engine::Event<std::int32_t, std::int32_t> LikesEarned;
    // Raised after a tick stored the changed parts.
    static inline engine::Event<> PartsStored;

    // Raises TaskProgress.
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
