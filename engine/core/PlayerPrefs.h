#pragma once

#include "engine/text/Event.h"

#include <string>
#include <string_view>

namespace engine {

// Key/value preferences kept in SQLite in Application::persistentDataPath().
// Every write is committed at once (inside a Batch, when the batch ends); reads
// come from memory. A value read as another type than it was written gives the
// default. The store follows the data folder: when it changes, the next call
// opens the store found there. A write that does not reach the file (full disk,
// I/O error) stays in memory, raises WriteFailed and is written again with the
// next write that succeeds.
class PlayerPrefs {
public:
    static constexpr std::string_view fileName = "prefs.sqlite";

    // Raised for every write that did not reach the file.
    static inline Event<> WriteFailed;

    // Groups the writes made while it lives into one commit (nesting allowed).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);

    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes are already committed; this folds the write-ahead log into the file.
    static void Save();

    // Closes the store; the next call opens it again from the data folder.
    static void Reset();

    // Whether some written value has not reached the file yet.
    static bool HasUnsavedWrites();
    // Writes the values that have not reached the file again (raises WriteFailed when one still fails).
    static void WriteAgain();
};

} // namespace engine
