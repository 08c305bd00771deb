#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// One message from the native side to a named scene object: a method name and a text.
struct NativeMessage {
    std::string method;
    std::string text;
};

// Messages the native side sends to scene objects by name, queued until the object's component
// takes them on the main thread. Safe to post from any thread.
class NativeMessages {
public:
    static void Post(const std::string& objectName, const std::string& method, const std::string& text);
    // Removes and returns the messages for that object, oldest first.
    static std::vector<NativeMessage> Take(const std::string& objectName);
    static void Clear();

private:
    struct Entry {
        std::string objectName;
        NativeMessage message;
    };
    static std::deque<Entry>& Queue();
    static std::mutex& Lock();
};

} // namespace platform
