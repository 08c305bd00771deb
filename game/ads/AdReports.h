#pragma once

#include "engine/text/Json.h"

#include <string>

namespace Game {

// The ad layer's reports to the analytics and attribution modules, in one place.
class AdReports {
public:
    // "ad_reward" with its type, placement, revenue and media.
    static void AdReward(int type, int state, double revenue, const std::string& media);
    // An ad revenue event (native or interstitial finish); a type below 0 is left out.
    static void AdRevenue(const std::string& event, int state, int type, double revenue, const std::string& media);
    // An analytics event whose map holds numbers or texts.
    static void Event(const std::string& name, const engine::Json& params);
    // An attribution event with one value.
    static void Attribution(const std::string& name, const std::string& value);
    // An attribution event with a map of parameters.
    static void AttributionParams(const std::string& name, const engine::Json& params);
    // The number of rewarded videos watched, for the attribution milestones.
    static void AttributionAdCount(int count);
    // A plain event of the attribution service, without values.
    static void AttributionPlain(const std::string& name);
    // A number as the reports print it.
    static std::string Number(double value);
};

} // namespace Game
