/*
 * Routes each message to the live captures and, while logging is enabled, to stderr. Captures add
 * themselves to a shared list when built and leave it when destroyed. One mutex covers that list,
 * the captured entries and the stderr write, while the enabled switch is atomic and can change
 * without it.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> enabled{true};

// Guards the capture list and every capture's entries: worker threads may log.
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}

// Takes no lock itself; callers hold logMutex() for as long as they use the list.
std::vector<Debug::LogCapture*>& captures() {
    static std::vector<Debug::LogCapture*> list;
    return list;
}

const char* prefixOf(LogType type) {
    switch (type) {
    case LogType::Warning:
        return "[warning] ";
    case LogType::Error:
        return "[error] ";
    case LogType::Log:
        break;
    }
    return "";
}

} // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

bool Debug::logEnabled() { return enabled.load(); }
void Debug::SetLogEnabled(bool value) { enabled.store(value); }

void Debug::Write(LogType type, std::string_view message) {
    std::lock_guard lock(logMutex());
    for (LogCapture* capture : captures()) capture->entries_.push_back({type, std::string(message)});
    if (enabled.load()) std::cerr << prefixOf(type) << message << '\n';
}

Debug::LogCapture::LogCapture() {
    std::lock_guard lock(logMutex());
    captures().push_back(this);
}

Debug::LogCapture::~LogCapture() {
    // Leaving the list under the lock means no Write can still be appending to this capture when
    // its entries are destroyed.
    std::lock_guard lock(logMutex());
    std::erase(captures(), this);
}

std::vector<LogEntry> Debug::LogCapture::entries() const {
    // The result is a copy made under the lock, so the caller can walk it while other threads go
    // on logging.
    std::lock_guard lock(logMutex());
    return entries_;
}

bool Debug::LogCapture::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(logMutex());
    return std::ranges::any_of(entries_, [&](const LogEntry& entry) {
        // An empty fragment is found in each message, so it matches on type alone.
        return entry.type == type && entry.message.find(fragment) != std::string::npos;
    });
}

int Debug::LogCapture::Count(LogType type) const {
    std::lock_guard lock(logMutex());
    return static_cast<int>(std::ranges::count(entries_, type, &LogEntry::type));
}

void Debug::LogCapture::Clear() {
    std::lock_guard lock(logMutex());
    entries_.clear();
}

} // namespace engine
