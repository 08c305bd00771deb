#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <string>

namespace Game {

// Stand-in for the attribution event module until its subsystem is built.
class AttributionMgr : public Singleton<AttributionMgr> {
public:
    void ReportEvent(const std::string& name, const std::string& value) {
        PlaceholderCalls::Record("AttributionMgr.ReportEvent " + name + "=" + value);
    }
    void ReportBrickLevelUp(int level) {
        PlaceholderCalls::Record("AttributionMgr.ReportBrickLevelUp(" + std::to_string(level) + ")");
    }
    void ReportRetentionDay() { PlaceholderCalls::Record("AttributionMgr.ReportRetentionDay"); }
};

} // namespace Game
