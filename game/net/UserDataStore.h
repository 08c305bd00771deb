#pragma once

#include "engine/core/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "engine/text/Event.h"
#include "engine/text/Json.h"
#include "engine/text/OrderedMap.h"
#include "game/net/StatKey.h"
#include "game/net/StoreCategory.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace Game {

// Owns the per-user values every saved value passes through: the engine's preferences under the
// bare key before login, the account map mirrored to the account library after it, and the marks of
// changed statistics counters.
class UserDataStore {
public:
    // Account key -> stored value, in the order the keys were first stored, with an index for
    // lookups.
    using AccountMap = engine::OrderedMap<std::string, engine::Json>;

    // Raised after each stored value with its key and category; not by a synced write that
    // changes nothing.
    static inline engine::Event<const std::string&, StoreCategory> ValueStored;

    UserDataStore() = default;
    virtual ~UserDataStore();
    UserDataStore(const UserDataStore&) = delete;
    UserDataStore& operator=(const UserDataStore&) = delete;

    // Creates the empty account map when absent; listens for failed preference writes.
    void Init();

    // Save ticks: while `holdUntilTick` is set, every value stored between two ticks lands in
    // one transaction per store (a preferences batch, one mirrored list), made by CommitHeld.
    // Holds the values stored from now on.
    void HoldWrites();
    // Writes the held values (unless an operation keeps them held) and holds again when
    // `holdUntilTick` is set; a write that fails is kept and made again later.
    void CommitHeld();
    // The next commits wait until ReleaseHeld (at most kKeepHeldSeconds): an operation whose
    // writes span several frames (the energy of a start and the resume record the build scene
    // writes) lands as one.
    static constexpr double kKeepHeldSeconds = 30.0;
    void KeepHeld();
    void ReleaseHeld() { keptHeld_ = false; }
    // Writes the held values now, kept or not, and stops holding (the game is closing).
    void CommitAllAndStopHolding();
    // Makes the writes that failed (account pairs, preferences) again, at most every few seconds.
    void RetryUnsavedWhenDue();

    // Text-key operations: the setters store the value's text and raise ValueStored.
    void SetString(const std::string& key, const std::optional<std::string>& value, bool localOnly,
                   StoreCategory category);
    std::string GetString(const std::string& key, const std::string& defaultValue, bool localOnly,
                          StoreCategory category) const;
    void SetInt(const std::string& key, std::int32_t value, bool localOnly, StoreCategory category);
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue, bool localOnly,
                        StoreCategory category) const;
    // Adds with 32-bit wrap-around.
    void AddInt(const std::string& key, std::int32_t amount, bool localOnly, StoreCategory category);
    void SetLong(const std::string& key, std::int64_t value, bool localOnly, StoreCategory category);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue, bool localOnly,
                         StoreCategory category) const;
    void SetFloat(const std::string& key, float value, bool localOnly, StoreCategory category);
    float GetFloat(const std::string& key, float defaultValue, bool localOnly, StoreCategory category) const;
    void SetBool(const std::string& key, bool value, bool localOnly, StoreCategory category);
    bool GetBool(const std::string& key, bool defaultValue, bool localOnly, StoreCategory category) const;
    void SetDateTime(const std::string& key, const engine::DateTime& value, bool localOnly, StoreCategory category);
    std::optional<engine::DateTime> GetDateTime(const std::string& key, std::optional<engine::DateTime> defaultValue,
                                                bool localOnly, StoreCategory category) const;

    // Statistics counters, stored under their value names; each setter marks its counter changed.
    void SetStatInt(StatKey key, std::int32_t value, StoreCategory category);
    void AddStatInt(StatKey key, std::int32_t amount, bool localOnly, StoreCategory category);
    void SetStatBool(StatKey key, bool value, StoreCategory category);
    void SetStatString(StatKey key, const std::string& value, StoreCategory category);
    void SetStatFloat(StatKey key, float value, StoreCategory category);
    std::int32_t GetStatInt(StatKey key, std::int32_t defaultValue, bool localOnly, StoreCategory category) const;
    bool GetStatBool(StatKey key, bool localOnly, StoreCategory category) const;
    std::string GetStatString(StatKey key, bool localOnly, StoreCategory category) const;
    float GetStatFloat(StatKey key, bool localOnly, StoreCategory category) const;
    const std::map<StatKey, bool>& GetChangedStatKeys() const { return changedStatKeys; }
    // Empties the changed-counter marks.
    void ClearChangedKeys() { changedStatKeys.clear(); }

    // The account key of a value: "{category}_{key}".
    static std::string AccountKey(const std::string& key, StoreCategory category);
    // The account map as one JSON object, members in map order.
    static engine::Json ToJsonObject(const AccountMap& map);

    std::optional<AccountMap> userData;
    std::map<StatKey, bool> changedStatKeys;
    bool isSynced = false;
    bool isInitialFill = false;
    // Account keys whose last mirror did not reach the account library; mirrored again later.
    std::set<std::string> unsavedMirrors;
    bool saveFailureShown = false;
    bool holdUntilTick = false;

protected:
    // The text form of a value of the account map.
    static std::string ValueText(const engine::Json& value);
    static std::string BoolText(bool value);

private:
    // Mirrors a pair (or holds it); a pair the library could not store is kept for the next mirror.
    void Mirror(const std::string& accountKey, const std::string& text);
    static bool MirrorReached(const std::string& accountKey, const std::string& text);
    // Mirrors the held pairs and the unsaved ones in one list; false when it did not reach the library.
    bool MirrorHeld();
    // Adds the unsaved pairs, with their current values, to the held ones.
    void HoldUnsaved();
    void WriteHeld();
    // Tells the player once per run that progress cannot be saved now.
    void ShowSaveFailed();
    void MarkStat(StatKey key) { changedStatKeys[key] = true; }

    std::optional<engine::PlayerPrefs::Batch> deviceBatch_;
    engine::OrderedMap<std::string, std::string> heldMirrors_;
    bool holding_ = false;
    bool keptHeld_ = false;
    double keptSinceRealtime_ = 0.0;
    double nextRetryRealtime_ = 0.0;
};

} // namespace Game
