#pragma once

#include "engine/core/Object.h"
#include "game/core/types/EntranceType.h"
#include "game/core/types/SyncDataKind.h"
#include "game/net/StatKey.h"

#include <cstdint>
#include <string>

namespace Game {

// What the activities ask of the open screens: the main screen's entrances and closing a
// window by name.
class ActivityScreens {
public:
    // Lets an open main screen re-check its entries; with an entrance given, its period end and
    // icon are read again.
    static void RefreshMainScreen(EntranceType entrance = EntranceType::Undefine);
    static void CloseWindow(const std::string& name);
    // Queues the saved part (None only marks a change).
    static void MarkDirty(SyncDataKind kind);
    // Adds 1 to a stored statistic; its new value.
    static std::int32_t AddStat(StatKey key);
    static std::int32_t GetStat(StatKey key);
    static void SetStat(StatKey key, std::int32_t value);
    static void PlaySound(const std::string& clip);
};

} // namespace Game
