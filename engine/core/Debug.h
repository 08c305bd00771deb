#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType {
    Log,
    Warning,
    Error
};

struct LogEntry {
    LogType type;
    std::string message;
};

// Engine log. Messages go to stderr while logging is enabled; every live
// LogCapture receives them regardless of the switch.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static bool logEnabled();
    static void SetLogEnabled(bool enabled);

    // Collects every message written while it lives (nesting allowed).
    class LogCapture {
    public:
        LogCapture();
        ~LogCapture();
        LogCapture(const LogCapture&) = delete;
        LogCapture& operator=(const LogCapture&) = delete;

        std::vector<LogEntry> entries() const;
        bool Contains(LogType type, std::string_view fragment) const;
        int Count(LogType type) const;
        void Clear();

    private:
        friend class Debug;
        std::vector<LogEntry> entries_;
    };

private:
    static void Write(LogType type, std::string_view message);
};

} // namespace engine
