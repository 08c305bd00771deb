/*
 * Turns player progress, purchases and ad counts into named events and passes them to the
 * attribution, social and crash-report services. Level, part and purchase-total milestones run
 * through SendMilestones, which keeps a flag per event name in UserDataManager so that a name is
 * not sent again. Chapter, product, ad and retention events have no such flag, so calling their
 * methods again repeats them. Account age selects the events: it runs to the server time for
 * levels, parts and chapters, and to the login time for purchases and ads.
 */
#include "game/sdk/AttributionMgr.h"

#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "game/core/CallLog.h"
#include "game/net/ServerTimeMgr.h"
#include "game/net/UserDataManager.h"
#include "game/save/PlayerAccess.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerMgr.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/analytics/LocalCrashReports.h"
#include "platform/analytics/LocalSocialSdk.h"

#include <cmath>
#include <map>
#include <span>
#include <vector>

namespace Game {

// The threshold replaces {0} in the pattern: threshold 3 of kLevelDay1 gives
// "af_date1_brick_levelup_3". That text is both the event name and the key of its sent flag, so
// changing a pattern makes milestones already reached go out again, and two lists must not produce
// the same name.
struct AttributionMgr::MilestoneList {
    const char* pattern;
    std::vector<int> thresholds;
};

namespace {

// Upper limits in whole hours since the account's creation, each inclusive. AccountHours drops
// fractions, so an account aged 24 hours and 59 minutes still counts as day 1.
constexpr std::int64_t kDay1Hours = 24;
constexpr std::int64_t kDay2Hours = 48;
constexpr std::int64_t kDay3Hours = 72;

using List = AttributionMgr::MilestoneList;

const List kLevelDay1{"af_date1_brick_levelup_{0}", {2, 3, 4, 5}};
const List kLevelDay2{"af_date2_brick_levelup_{0}", {2, 3, 4, 5, 6, 7}};
const List kLevelDay3{"af_date3_brick_levelup_{0}", {2, 3, 4, 5, 6, 7}};
const List kLevelLifetime{"af_brick_levelup_{0}", {2, 4, 6, 8, 10, 12, 14, 16, 20}};
const List kPartsDay1{"af_date1_stage_finished{0}", {3, 4, 5, 6, 7, 8, 9, 10}};
const List kPartsDay2{"af_date2_stage_finished{0}", {5, 7, 9, 10, 12, 14, 16, 18, 20}};
const List kPartsDay3{"af_date3_stage_finished{0}", {15, 17, 19, 21, 23, 25}};
const List kPartsLifetime{"af_stage_finished{0}", {5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60}};
const List kPurchaseDay1{"af_date1_purchase_{0}", {1, 4, 10, 15}};
const List kPurchaseDay2{"af_date2_purchase_{0}", {1, 5, 10, 20}};
const List kPurchaseLifetime{"af_purchase_sum_{0}", {1, 5, 10, 15, 20, 30, 40, 50}};

// Pack event first, then the price event.
const std::map<std::string, std::vector<const char*>>& ProductEvents() {
    // Built on the first call and shared afterwards. Keys must match the product id exactly,
    // including case; ReportPurchase sends nothing for an id that is not listed.
    static const std::map<std::string, std::vector<const char*>> events = {
        {"DailyGift", {"iap_purchase_399"}},
        {"Gift_VIP", {"iap_purchase_799"}},
        {"DiamondStore_199", {"iap_purchase_199"}},
        {"DiamondStore_499", {"iap_purchase_499"}},
        {"DiamondStore_999", {"iap_purchase_999"}},
        {"DiamondStore_1999", {"iap_purchase_1999"}},
        {"DiamondStore_4999", {"iap_purchase_4999"}},
        {"DiamondStore_9999", {"iap_purchase_9999"}},
        {"Gift_Newer_199", {"iap_purchase_pack_199", "iap_purchase_199"}},
        {"Gift_MasterPath_499", {"iap_purchase_pack_499", "iap_purchase_499"}},
        {"BP", {"iap_purchase_pack_499", "iap_purchase_499"}},
        {"Gift_Newer_999", {"iap_purchase_pack_999", "iap_purchase_999"}},
        {"Gift_MasterPath_999", {"iap_purchase_pack_999", "iap_purchase_999"}},
        {"Gift_Newer_1999", {"iap_purchase_pack_1999", "iap_purchase_1999"}},
        {"SeasonBP", {"iap_purchase_pack_599", "iap_purchase_599"}},
    };
    return events;
}

engine::DateTime ServerNow() {
    const ServerTimeMgr* server = ServerTimeMgr::Instance();
    // Without a server time module, the engine's own clock stands in.
    return server ? server->Now() : engine::DateTime::Now();
}

engine::DateTime LoginTime() {
    const PlayerData* data = PlayerAccess::Data();
    return data ? data->loginTime : ServerNow();
}

std::string Name(const char* pattern, std::int32_t value) { return engine::Format(pattern, value); }

// The mobile analytics service's parameter kinds: integers, doubles or text.
platform::EventValue MobileParameter(const platform::EventValue& value) {
    // Widens integers to 64 bits and floats to double; a value of another kind passes through
    // unchanged.
    if (const auto* number = std::get_if<std::int32_t>(&value)) return static_cast<std::int64_t>(*number);
    if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
    return value;
}

void Social(const std::string& name, const platform::EventProperties& parameters) {
    platform::LocalSocialSdk& social = platform::LocalSocialSdk::Instance();
    // An event that comes before the social service is initialized is dropped, not queued; the
    // other two services still get it from the callers.
    if (social.IsInitialized()) social.LogAppEvent(name, std::nullopt, parameters);
}

// The first list an account of that age still reaches: day 1, day 2, day 3 or the lifetime list.
std::size_t FirstListForAge(std::int64_t hours) {
    // Hours 24 give 0, 25 give 1, 72 give 2 and 73 give 3. The result is an index into the four
    // lists of SendByAge and a starting index into the three chapter rules, so the order of both
    // must follow these ages.
    if (hours <= kDay1Hours) return 0;
    if (hours <= kDay2Hours) return 1;
    if (hours <= kDay3Hours) return 2;
    return 3;
}

} // namespace

std::int64_t AttributionMgr::AccountHours(const engine::DateTime& end) {
    const PlayerData* data = PlayerAccess::Data();
    // Without player data the age is 0, which selects the day 1 events.
    if (!data) return 0;
    return static_cast<std::int64_t>((end - data->createTime).TotalHours());
}

std::int32_t AttributionMgr::DayNumber() {
    const PlayerData* data = PlayerAccess::Data();
    if (!data) return 1;
    // An account 30 hours old has 1.25 days, cut to 1, so this is day 2. These are spans of 24
    // hours from creation, not calendar days.
    return static_cast<std::int32_t>((ServerNow() - data->createTime).TotalDays()) + 1;
}

bool AttributionMgr::MilestoneSent(const std::string& name) {
    const UserDataManager* store = UserDataManager::Instance();
    // Without a store the answer is false, so SendMilestones then sends reached milestones on each
    // call.
    return store && store->GetInt(name, 0, true, StoreCategory::Currencies) == 1;
}

void AttributionMgr::ReportEvent(const std::string& name, const Value& value) {
    if (name.empty() || !value) return;
    const std::string text = platform::EventValueText(*value);
    CallLog::Record("AttributionMgr.ReportEvent " + name + "=" + text);
    engine::Debug::Log("<color=yellow>ReportEvent data " + name + "|" + text + "</color>");
    // The event name doubles as the parameter name. Attribution and crash reports get the value as
    // text, while the social service gets it with its type.
    platform::LocalAttribution::Instance().LogEvent(name, {{name, text}});
    Social(name, {{name, *value}});
    platform::LocalCrashReports::Instance().LogEvent(name, {{name, text}});
}

void AttributionMgr::ReportEventParam(const std::string& name, const std::string& parameter, const Value& value) {
    if (name.empty() || parameter.empty() || !value) return;
    platform::LocalAttribution::Instance().LogEvent(name, {{parameter, platform::EventValueText(*value)}});
    Social(name, {{parameter, *value}});
    // Unlike ReportEvent, this keeps numbers as numbers for the crash-report service. It also adds
    // nothing to the call log.
    platform::LocalCrashReports::Instance().LogEvent(name, {{parameter, MobileParameter(*value)}});
}

void AttributionMgr::ReportEventParams(const std::string& name, const platform::EventProperties& parameters) {
    if (name.empty() || parameters.empty()) return;
    // The same parameters are built twice, in the same order, because attribution takes text only
    // while the crash-report service takes typed values.
    platform::LocalAttribution::TextMap texts;
    platform::EventProperties mobile;
    for (const auto& [key, value] : parameters) {
        texts.emplace_back(key, platform::EventValueText(value));
        mobile.emplace_back(key, MobileParameter(value));
    }
    platform::LocalAttribution::Instance().LogEvent(name, texts);
    platform::LocalCrashReports::Instance().LogEvent(name, mobile);
    Social(name, parameters);
}

void AttributionMgr::ReportPurchaseRevenue(const std::string& contentId, const std::string&, const std::string& price,
                                           const std::string& currency, const std::string& revenue) {
    const platform::LocalAttribution::TextMap texts = {
        {"af_content_id", contentId}, {"af_price", price}, {"af_currency", currency}, {"af_revenue", revenue}};
    platform::EventProperties parameters;
    // Price and revenue stay text for the social and crash-report services too; nothing here
    // parses them as numbers.
    for (const auto& [key, value] : texts) parameters.emplace_back(key, value);
    platform::LocalAttribution::Instance().LogEvent("af_purchase", texts);
    Social("af_purchase", parameters);
    platform::LocalCrashReports::Instance().LogEvent("af_purchase", parameters);
}

void AttributionMgr::SendMilestones(const MilestoneList& list, double value) {
    UserDataManager* store = UserDataManager::Instance();
    for (int threshold : list.thresholds) {
        // Sends each reached threshold that has no flag yet, not just the highest. With
        // kPurchaseDay1, a first total of 4.99 sends 1 and 4, and a later total of 12 sends only
        // 10. Skipping instead of stopping means the thresholds need not be sorted.
        if (value < threshold) continue;
        const std::string name = Name(list.pattern, threshold);
        if (MilestoneSent(name)) continue;
        ReportEvent(name, std::string("1"));
        // Uses the same name, category and flag argument as MilestoneSent; if these differ, the
        // check no longer finds the mark.
        if (store) store->SetInt(name, 1, true, StoreCategory::Currencies);
    }
}

void AttributionMgr::SendByAge(std::int64_t hours, const MilestoneList* const (&lists)[4], double value) {
    // Sends the list for the current age and all later ones, so younger accounts fill the later
    // lists as well. Level 4 at hour 10 can send 2, 3 and 4 for each of the three days plus
    // lifetime 2 and 4; at hour 30 the day 1 list is left out.
    for (std::size_t i = FirstListForAge(hours); i < 4; ++i) SendMilestones(*lists[i], value);
}

void AttributionMgr::ReportBrickLevelUp(std::int32_t level) {
    CallLog::Record("AttributionMgr.ReportBrickLevelUp(" + std::to_string(level) + ")");
    static const MilestoneList* const lists[4] = {&kLevelDay1, &kLevelDay2, &kLevelDay3, &kLevelLifetime};
    SendByAge(AccountHours(ServerNow()), lists, level);
}

void AttributionMgr::ReportStageFinished(std::int32_t finishedParts) {
    static const MilestoneList* const lists[4] = {&kPartsDay1, &kPartsDay2, &kPartsDay3, &kPartsLifetime};
    SendByAge(AccountHours(ServerNow()), lists, finishedParts);
    // Sent on each call, whether or not a threshold was reached, with the day number and the count
    // of parts.
    ReportEventParams("af_level_achieved", {{"day", DayNumber()}, {"af_level", finishedParts}});
}

void AttributionMgr::ReportLevel() {
    const UserDataManager* store = UserDataManager::Instance();
    // Without a store the count of sets is reported as 0.
    const std::int32_t sets = store ? store->GetStatInt(StatKey::SetEnd, 0, false, StoreCategory::Statistics) : 0;
    ReportEventParams("af_level", {{"day", DayNumber()}, {"model", sets}});
}

void AttributionMgr::ReportChapterReached(std::int32_t chapter) {
    struct Rule {
        const char* pattern;
        std::int32_t lowest;
        std::int32_t highest;
    };
    static constexpr Rule rules[3] = {
        {"af_date1_brick_chapter{0}", 2, 4}, {"af_date2_brick_chapter{0}", 2, 4}, {"af_date3_brick_chapter{0}", 3, 6}};
    const std::size_t first = FirstListForAge(AccountHours(ServerNow()));
    // There is no lifetime rule, so past 72 hours the loop does not run. Chapter 4 at hour 30
    // starts at index 1 and sends "af_date2_brick_chapter4" and "af_date3_brick_chapter4"; chapter
    // 2 at that age sends only the day 2 event, since the day 3 range begins at 3.
    for (std::size_t i = first; i < 3; ++i) {
        if (chapter >= rules[i].lowest && chapter <= rules[i].highest)
            ReportEvent(Name(rules[i].pattern, chapter), chapter);
    }
}

void AttributionMgr::ReportPurchase(float total) {
    const std::int64_t hours = AccountHours(LoginTime());
    // Purchases have no day 3 list, so SendByAge with its four lists does not fit. Hour 10 checks
    // all three lists, hour 30 day 2 and lifetime, hour 60 lifetime only.
    if (hours <= kDay1Hours) SendMilestones(kPurchaseDay1, total);
    if (hours <= kDay2Hours) SendMilestones(kPurchaseDay2, total);
    SendMilestones(kPurchaseLifetime, total);
}

void AttributionMgr::ReportPurchase(const std::string& productId) {
    auto events = ProductEvents().find(productId);
    if (events == ProductEvents().end()) return;
    // A product with two entries sends both, so "Gift_Newer_199" reports the pack event and then
    // the price event.
    for (const char* name : events->second) ReportEvent(name, std::string("1"));
}

void AttributionMgr::ReportAdCount(std::int32_t count) {
    const std::int64_t hours = AccountHours(LoginTime());
    const std::string one = "1";
    // Matches exact counts, not thresholds: a caller that jumps from 2 to 4 sends nothing for 3.
    // The day 1 and day 2 events also need a young enough account; count 3 at hour 40 sends only
    // "af_ad_3".
    switch (count) {
    case 3:
        if (hours <= kDay1Hours) ReportEvent("af_date1_ad_3", one);
        ReportEvent("af_ad_3", one);
        break;
    case 4:
    case 5:
        if (hours <= kDay1Hours) ReportEvent(Name("af_date1_ad_{0}", count), one);
        break;
    case 6:
    case 8:
    case 10:
        // These counts have no lifetime event, so after 48 hours they send nothing.
        if (hours <= kDay2Hours) ReportEvent(Name("af_date2_ad_{0}", count), one);
        break;
    case 9:
    case 20:
    case 30:
        ReportEvent(Name("af_ad_{0}", count), one);
        break;
    case 15:
        if (hours <= kDay2Hours) ReportEvent("af_date2_ad_15", one);
        ReportEvent("af_ad_15", one);
        break;
    default:
        break;
    }
}

void AttributionMgr::ReportRetentionDay() {
    CallLog::Record("AttributionMgr.ReportRetentionDay");
    const PlayerData* data = PlayerAccess::Data();
    if (!data) return;
    // Compares calendar dates, not elapsed hours: an account created at 23:00 that logs in at
    // 01:00 the next day is at day 1. Rounding brings the difference to a whole number before the
    // cast.
    const auto days =
        static_cast<std::int32_t>(std::lround((data->loginTime.Date() - data->createTime.Date()).TotalDays()));
    // The creation day itself (0) and days such as 11 to 13 send nothing. Day 14 sends "Day14"
    // with the value 14.
    if ((days >= 1 && days <= 10) || days == 14 || days == 30) ReportEvent(Name("Day{0}", days), days);
}

} // namespace Game
