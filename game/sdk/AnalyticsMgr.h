#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"
#include "game/core/types/ItemType.h"
#include "game/core/types/RewardSource.h"

#include <string>
#include <utility>
#include <vector>

namespace Game {

// Stand-in for the analytics module until its subsystem is built: every report is recorded
// as one line ("AnalyticsMgr.ReportEvent brick_levelup player_level=3").
class AnalyticsMgr : public Singleton<AnalyticsMgr> {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    void ReportEvent(const std::string& name, const Properties& properties = {}) {
        std::string line = "AnalyticsMgr.ReportEvent " + name;
        for (const auto& [key, value] : properties) line += " " + key + "=" + value;
        PlaceholderCalls::Record(line);
    }
    void ReportEvent(const std::string& name, int number) { ReportEvent(name, {{"number", std::to_string(number)}}); }
    void ReportSet(int type, int modelId) { Record("ReportSet", type, modelId); }
    void ReportSeries(int type, int themeId) { Record("ReportSeries", type, themeId); }
    void ReportChapter(int type, int chapter) { Record("ReportChapter", type, chapter); }
    void ReportGameplayProgress(int type, int modelId, int part, int, int, int, int) {
        Record("ReportGameplayProgress", type, modelId, part);
    }
    // "brick_claim_task_reward" with its seven properties in order.
    void ReportTaskReward(int type, int state, int count, int countTotal, int task, int reward, int number) {
        ReportEvent("brick_claim_task_reward", {{"type", std::to_string(type)},
                                                {"state", std::to_string(state)},
                                                {"count", std::to_string(count)},
                                                {"count_total", std::to_string(countTotal)},
                                                {"task", std::to_string(task)},
                                                {"reward", std::to_string(reward)},
                                                {"number", std::to_string(number)}});
    }
    void ReportProductGain(ItemType type, int count, RewardSource source) {
        Record("ReportProductGain", static_cast<int>(type), count, static_cast<int>(source));
    }
    void SetSuperProperty(const std::string& name, const std::string& value) {
        PlaceholderCalls::Record("AnalyticsMgr.SetSuperProperty " + name + "=" + value);
    }
    void SetUserProperty(const std::string& name, const std::string& value) {
        PlaceholderCalls::Record("AnalyticsMgr.SetUserProperty " + name + "=" + value);
    }
    void SetBaseUserProperties() { PlaceholderCalls::Record("AnalyticsMgr.SetBaseUserProperties"); }
    void UpdateUserProperties() { PlaceholderCalls::Record("AnalyticsMgr.UpdateUserProperties"); }
    // An event of the mobile analytics service.
    void ReportMobileEvent(const std::string& name, const Properties& properties) {
        std::string line = "AnalyticsMgr.ReportMobileEvent " + name;
        for (const auto& [key, value] : properties) line += " " + key + "=" + value;
        PlaceholderCalls::Record(line);
    }

private:
    template <class... Ints>
    static void Record(const char* call, Ints... values) {
        std::string line = std::string("AnalyticsMgr.") + call + "(";
        bool first = true;
        ((line += (first ? "" : ",") + std::to_string(values), first = false), ...);
        PlaceholderCalls::Record(line + ")");
    }
};

} // namespace Game
