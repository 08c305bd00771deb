/*
 * Gathers ad report parameters as JSON and hands them to the analytics or attribution module. The
 * analytics calls meet in Event, and both it and AttributionParams turn the JSON into typed
 * properties through PropertiesOf. A report is dropped silently while its module has no instance,
 * so callers need no check of their own.
 */
#include "game/ads/AdReports.h"

#include "engine/text/Format.h"
#include "game/sdk/AnalyticsMgr.h"
#include "game/sdk/AttributionMgr.h"

namespace Game {

namespace {

AnalyticsMgr::Properties PropertiesOf(const engine::Json& params) {
    AnalyticsMgr::Properties properties;
    for (const auto& [key, value] : params.items()) {
        // Integers are tested first because is_number is true for them as well; in the other order
        // a type of 2 would be sent as the double 2.0.
        if (value.is_number_integer()) properties.emplace_back(key, static_cast<std::int32_t>(value.get<std::int64_t>()));
        else if (value.is_number()) properties.emplace_back(key, value.get<double>());
        else properties.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return properties;
}

} // namespace

std::string AdReports::Number(double value) { return engine::Format("{0}", value); }

void AdReports::AdReward(int type, int state, double revenue, const std::string& media) {
    engine::Json params = engine::Json::object();
    params["type"] = type;
    params["state"] = state;
    params["media"] = media;
    params["revenue"] = revenue;
    params["count"] = 1;
    Event("ad_reward", params);
}

void AdReports::AdRevenue(const std::string& event, int state, int type, double revenue, const std::string& media) {
    engine::Json params = engine::Json::object();
    params["state"] = state;
    // Leaving the key out keeps "no type" apart from a real type 0.
    if (type >= 0) params["type"] = type;
    params["revenue"] = revenue;
    params["media"] = media;
    Event(event, params);
}

void AdReports::Event(const std::string& name, const engine::Json& params) {
    if (AnalyticsMgr* analytics = AnalyticsMgr::Instance()) analytics->ReportEvent(name, PropertiesOf(params));
}

void AdReports::Attribution(const std::string& name, const std::string& value) {
    if (AttributionMgr* attribution = AttributionMgr::Instance())
        attribution->ReportEvent(name, platform::EventValue(value));
}

void AdReports::AttributionParams(const std::string& name, const engine::Json& params) {
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportEventParams(name, PropertiesOf(params));
}

void AdReports::AttributionAdCount(int count) {
    if (AttributionMgr* attribution = AttributionMgr::Instance()) attribution->ReportAdCount(count);
}

// Shares the path of Attribution, including its check for a missing module.
void AdReports::AttributionPlain(const std::string& name) { Attribution(name, ""); }

} // namespace Game
