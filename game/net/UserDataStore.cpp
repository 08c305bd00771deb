/*
 * Turns typed values into text and routes each one by login state: to the preferences under the
 * bare key before login, to the account map and its mirror in the account library once synced.
 * Getters take the same route back and parse the text. While writes are held, preference values
 * gather in a batch and account pairs in a list, and a commit writes both. Account keys whose
 * mirror failed are remembered without their text, because the map keeps the current value for the
 * next attempt. Init has to run before account values can be kept, since it creates the map.
 */
#include "game/net/UserDataStore.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/text/NumberParse.h"
#include "engine/text/TextSplit.h"
#include "game/core/LocalizationMgr.h"
#include "game/core/utils/DateRange.h"
#include "game/core/window/UIMgr.h"
#include "game/net/KeepAccountUtils.h"
#include "platform/account/AccountLibrary.h"

#include <vector>

namespace Game {

namespace {

std::string FloatText(float value) { return engine::Format("{0}", value); }

// Seconds between two attempts to make failed writes again.
constexpr double kRetrySeconds = 5.0;

// A stored number: the default for an empty text, else what the text parses to (0 when it does not).
template <class Number>
Number ParseStored(const std::string& text, Number defaultValue, bool (*parse)(std::string_view, Number&)) {
    // The result of parse is ignored on purpose: the value starts at zero, so damaged text reads
    // as 0 while an empty text still gives the default.
    if (text.empty()) return defaultValue;
    Number value{};
    parse(text, value);
    return value;
}

// Whether a value of the account map reads as text, without copying a stored text.
bool HoldsText(const engine::Json& value, const std::string& text) {
    // Values loaded as JSON may be numbers or booleans, so a stored number 5 equals the text "5"
    // through its written form.
    return value.is_string() ? value.get_ref<const std::string&>() == text : engine::WriteJson(value) == text;
}

} // namespace

std::string UserDataStore::ValueText(const engine::Json& value) {
    // A string is taken as it is, because writing it as JSON would wrap it in quotes.
    return value.is_string() ? value.get<std::string>() : engine::WriteJson(value);
}

std::string UserDataStore::BoolText(bool value) { return value ? "True" : "False"; }

std::string UserDataStore::AccountKey(const std::string& key, StoreCategory category) {
    // The category goes in as its number: category value 2 with key "gold" gives "2_gold", so
    // equal keys of different categories stay apart.
    return std::to_string(static_cast<std::int32_t>(category)) + "_" + key;
}

engine::Json UserDataStore::ToJsonObject(const AccountMap& map) {
    // Starting from an explicit object makes an empty map come out as {} and not as null.
    engine::Json object = engine::Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return object;
}

void UserDataStore::Init() {
    if (!userData) userData.emplace();
    // Removing before adding keeps a single subscription when Init runs again; a map that already
    // exists is kept too.
    engine::PlayerPrefs::WriteFailed.Remove(this, &UserDataStore::ShowSaveFailed);
    engine::PlayerPrefs::WriteFailed.Add(this, &UserDataStore::ShowSaveFailed);
}

// The event outlives this store, so a handler left behind would be called on a destroyed object.
UserDataStore::~UserDataStore() { engine::PlayerPrefs::WriteFailed.Remove(this, &UserDataStore::ShowSaveFailed); }

// ---- save ticks

void UserDataStore::HoldWrites() {
    // A hold already in progress keeps its open batch; replacing it here would end that batch
    // early.
    if (holding_) return;
    holding_ = true;
    deviceBatch_.emplace();
}

void UserDataStore::KeepHeld() {
    keptHeld_ = true;
    keptSinceRealtime_ = engine::Time::realtimeSinceStartupAsDouble();
}

void UserDataStore::CommitHeld() {
    // The keep lapses by itself, so a missing ReleaseHeld cannot block saving for good: kept at
    // 100 s, a commit at 120 s does nothing and one at 130 s writes.
    if (keptHeld_ && engine::Time::realtimeSinceStartupAsDouble() - keptSinceRealtime_ < kKeepHeldSeconds) return;
    keptHeld_ = false;
    WriteHeld();
    if (holdUntilTick) HoldWrites();
}

void UserDataStore::CommitAllAndStopHolding() {
    // Cleared so that no later CommitHeld starts a new hold; values stored from here on are
    // written directly.
    holdUntilTick = false;
    keptHeld_ = false;
    WriteHeld();
}

void UserDataStore::WriteHeld() {
    if (!holding_) return;
    // Cleared before the writes, so a value stored by a handler that runs during them goes
    // straight out and is not added to the list being sent.
    holding_ = false;
    if (!heldMirrors_.Empty()) MirrorHeld();
    deviceBatch_.reset(); // commits the device values (a failure raises PlayerPrefs::WriteFailed)
}

void UserDataStore::HoldUnsaved() {
    if (!userData) return;
    // Only keys are remembered, so the text is read from the map now and a retry sends the latest
    // value. A key already held is left alone, as its pair goes out anyway.
    for (const std::string& key : unsavedMirrors) {
        const auto stored = userData->Find(key);
        if (stored != userData->end() && heldMirrors_.Find(key) == heldMirrors_.end())
            heldMirrors_.Set(key, ValueText(stored->second));
    }
}

bool UserDataStore::MirrorHeld() {
    HoldUnsaved();
    engine::Json keys = engine::Json::array();
    engine::Json values = engine::Json::array();
    for (const auto& [key, text] : heldMirrors_) {
        keys.push_back(key);
        values.push_back(text);
    }
    // Keys and values travel as two parallel arrays matched by position: pairs 0_gold=5 and
    // 1_level=3 become ["0_gold","1_level"] and ["5","3"] with count 2.
    const std::optional<GameDataResponse> reply = KeepAccountUtils::Instance()->DoOfflineOperationByList(
        engine::WriteJson(keys), engine::WriteJson(values), static_cast<int>(keys.size()));
    // Only an explicit failure code counts as not reached; no reply at all is taken as success.
    // The list has one outcome, so all its keys are marked or cleared together.
    const bool reached = !reply || reply->code != platform::kAccountFailed;
    for (const auto& [key, text] : heldMirrors_) {
        if (reached)
            unsavedMirrors.erase(key);
        else
            unsavedMirrors.insert(key);
    }
    // The list can be emptied even after a failure, since its keys now stand in unsavedMirrors and
    // their values in the map.
    heldMirrors_ = {};
    if (reached) return true;
    nextRetryRealtime_ = engine::Time::realtimeSinceStartupAsDouble() + kRetrySeconds;
    ShowSaveFailed();
    return false;
}

void UserDataStore::RetryUnsavedWhenDue() {
    const bool unsaved = !unsavedMirrors.empty() || engine::PlayerPrefs::HasUnsavedWrites();
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    if (!unsaved || now < nextRetryRealtime_) return;
    // The next time is set before the attempt, so a failing write is also spaced out and not
    // repeated on each call.
    nextRetryRealtime_ = now + kRetrySeconds;
    engine::PlayerPrefs::WriteAgain();
    // Account pairs can only go out while synced; the preferences above are retried in either
    // state.
    if (unsavedMirrors.empty() || !isSynced) return;
    if (holding_)
        HoldUnsaved(); // they go with the held list at the next commit
    else
        MirrorHeld();
}

// ---- set and get paths

void UserDataStore::SetString(const std::string& key, const std::optional<std::string>& value, bool localOnly,
                              StoreCategory category) {
    // An absent value is stored as empty text, which the number getters later read as their
    // default.
    const std::string text = value.value_or(std::string());
    if (localOnly) {
        engine::PlayerPrefs::SetString(key, text);
    } else if (isInitialFill) {
        // The initial fill takes precedence over the synced route and changes only the map;
        // nothing is mirrored from here.
        if (userData) userData->Set(AccountKey(key, category), text);
    } else if (isSynced) {
        const std::string accountKey = AccountKey(key, category);
        if (userData) {
            // An unchanged value returns before the mirror and the event. A changed one is
            // assigned in place, which keeps its position in the map and turns a loaded number
            // into text.
            const auto stored = userData->Find(accountKey);
            if (stored == userData->end())
                userData->Set(accountKey, text);
            else if (HoldsText(stored->second, text))
                return;
            else
                stored->second = text;
        }
        Mirror(accountKey, text);
    } else {
        engine::PlayerPrefs::SetString(key, text);
    }
    ValueStored.Raise(key, category);
}

std::string UserDataStore::GetString(const std::string& key, const std::string& defaultValue, bool localOnly,
                                     StoreCategory category) const {
    // The initial fill is not considered here: until isSynced is set, reads come from the
    // preferences, even for values already put into the map.
    if (localOnly || !isSynced)
        return engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key, defaultValue) : defaultValue;
    if (!userData) return defaultValue;
    const auto stored = userData->Find(AccountKey(key, category));
    return stored != userData->end() ? ValueText(stored->second) : defaultValue;
}

// ---- typed values

void UserDataStore::SetInt(const std::string& key, std::int32_t value, bool localOnly, StoreCategory category) {
    SetString(key, std::to_string(value), localOnly, category);
}

std::int32_t UserDataStore::GetInt(const std::string& key, std::int32_t defaultValue, bool localOnly,
                                   StoreCategory category) const {
    // The default makes a round trip as text, so an absent key and an empty stored value both end
    // at the default.
    return ParseStored(GetString(key, std::to_string(defaultValue), localOnly, category), defaultValue,
                       &engine::TryParseInt);
}

void UserDataStore::AddInt(const std::string& key, std::int32_t amount, bool localOnly, StoreCategory category) {
    // The sum is made unsigned because signed overflow is undefined: 2147483647 plus 1 wraps to
    // -2147483648. An absent counter starts from 0.
    const auto sum =
        static_cast<std::uint32_t>(GetInt(key, 0, localOnly, category)) + static_cast<std::uint32_t>(amount);
    SetString(key, std::to_string(static_cast<std::int32_t>(sum)), localOnly, category);
}

void UserDataStore::SetLong(const std::string& key, std::int64_t value, bool localOnly, StoreCategory category) {
    SetString(key, std::to_string(value), localOnly, category);
}

std::int64_t UserDataStore::GetLong(const std::string& key, std::int64_t defaultValue, bool localOnly,
                                    StoreCategory category) const {
    return ParseStored(GetString(key, std::to_string(defaultValue), localOnly, category), defaultValue,
                       &engine::TryParseLong);
}

void UserDataStore::SetFloat(const std::string& key, float value, bool localOnly, StoreCategory category) {
    SetString(key, FloatText(value), localOnly, category);
}

float UserDataStore::GetFloat(const std::string& key, float defaultValue, bool localOnly,
                              StoreCategory category) const {
    return ParseStored(GetString(key, FloatText(defaultValue), localOnly, category), defaultValue,
                       &engine::TryParseFloat);
}

void UserDataStore::SetBool(const std::string& key, bool value, bool localOnly, StoreCategory category) {
    SetString(key, BoolText(value), localOnly, category);
}

bool UserDataStore::GetBool(const std::string& key, bool defaultValue, bool localOnly, StoreCategory category) const {
    bool value = false;
    // Unlike the number getters, text that does not parse gives the default here, not a zero
    // value.
    return engine::TryParseBool(GetString(key, BoolText(defaultValue), localOnly, category), value) ? value
                                                                                                    : defaultValue;
}

void UserDataStore::SetDateTime(const std::string& key, const engine::DateTime& value, bool localOnly,
                                StoreCategory category) {
    // Six plain numbers from year to second; anything finer than a second is not stored.
    SetString(key,
              engine::Format("{0},{1},{2},{3},{4},{5}", value.Year(), value.Month(), value.Day(), value.Hour(),
                             value.Minute(), value.Second()),
              localOnly, category);
}

std::optional<engine::DateTime> UserDataStore::GetDateTime(const std::string& key,
                                                           std::optional<engine::DateTime> defaultValue, bool localOnly,
                                                           StoreCategory category) const {
    const std::vector<std::string> parts = engine::SplitToStrings(GetString(key, "", localOnly, category), ',');
    constexpr std::size_t kParts = 6;
    // An absent value arrives as empty text, fails this count and gives the default.
    if (parts.size() != kParts) return defaultValue;
    int numbers[kParts] = {};
    for (std::size_t i = 0; i < kParts; ++i)
        if (!engine::TryParseInt(parts[i], numbers[i])) return defaultValue;
    // Six valid numbers may still form no date, such as month 13; an exception from the
    // constructor ends at the default like any other unusable text.
    try {
        const engine::DateTime date(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
        if (DateRange::IsUsable(date)) return date;
        engine::Debug::LogWarning("UserDataManager: date of " + key + " out of range, read as absent");
    } catch (const std::exception&) {}
    return defaultValue;
}

// ---- statistics counters

void UserDataStore::SetStatInt(StatKey key, std::int32_t value, StoreCategory category) {
    // Marked before storing, so ValueStored listeners already see the mark, and the counter counts
    // as changed even when the same value is set again.
    MarkStat(key);
    SetString(StatKeyName(key), std::to_string(value), false, category);
}

void UserDataStore::AddStatInt(StatKey key, std::int32_t amount, bool localOnly, StoreCategory category) {
    MarkStat(key);
    AddInt(StatKeyName(key), amount, localOnly, category);
}

void UserDataStore::SetStatBool(StatKey key, bool value, StoreCategory category) {
    MarkStat(key);
    SetBool(StatKeyName(key), value, false, category);
}

void UserDataStore::SetStatString(StatKey key, const std::string& value, StoreCategory category) {
    MarkStat(key);
    SetString(StatKeyName(key), value, false, category);
}

void UserDataStore::SetStatFloat(StatKey key, float value, StoreCategory category) {
    MarkStat(key);
    SetFloat(StatKeyName(key), value, false, category);
}

std::int32_t UserDataStore::GetStatInt(StatKey key, std::int32_t defaultValue, bool localOnly,
                                       StoreCategory category) const {
    return GetInt(StatKeyName(key), defaultValue, localOnly, category);
}

bool UserDataStore::GetStatBool(StatKey key, bool localOnly, StoreCategory category) const {
    return GetBool(StatKeyName(key), false, localOnly, category);
}

std::string UserDataStore::GetStatString(StatKey key, bool localOnly, StoreCategory category) const {
    return GetString(StatKeyName(key), "", localOnly, category);
}

float UserDataStore::GetStatFloat(StatKey key, bool localOnly, StoreCategory category) const {
    return GetFloat(StatKeyName(key), 0.0f, localOnly, category);
}

// ---- mirroring to the account library

void UserDataStore::Mirror(const std::string& accountKey, const std::string& text) {
    if (holding_) {
        // Setting the same key again replaces its text, so several changes within one hold send
        // only the last value.
        heldMirrors_.Set(accountKey, text);
        return;
    }
    if (!MirrorReached(accountKey, text)) {
        unsavedMirrors.insert(accountKey);
        ShowSaveFailed();
        return;
    }
    unsavedMirrors.erase(accountKey);
    // A pair that got through suggests the library works again, so the backlog follows one pair at
    // a time. The first failure stops it and leaves the rest; a key no longer in the map is
    // dropped.
    while (!unsavedMirrors.empty() && userData) {
        // A copy, because the erase below destroys the set's own element.
        const std::string key = *unsavedMirrors.begin();
        const auto stored = userData->Find(key);
        if (stored != userData->end() && !MirrorReached(key, ValueText(stored->second))) return;
        unsavedMirrors.erase(key);
    }
}

bool UserDataStore::MirrorReached(const std::string& accountKey, const std::string& text) {
    const std::optional<GameDataResponse> reply =
        KeepAccountUtils::Instance()->DoOfflineOperationByKey(accountKey, text);
    return !reply || reply->code != platform::kAccountFailed;
}

void UserDataStore::ShowSaveFailed() {
    if (saveFailureShown) return;
    // Set before the window opens, so a further failure raised while it opens does not open a
    // second one.
    saveFailureShown = true;
    engine::Debug::LogError("UserDataManager: progress cannot be saved now; kept in memory and written again later");
    if (UIMgr* windows = UIMgr::Instance())
        windows->Open("GameHintOneBtnUI", LocalizationMgr::GetText("save_failed_tips"));
}

} // namespace Game
