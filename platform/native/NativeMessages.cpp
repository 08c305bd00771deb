/*
 * Holds messages for all scene objects in one queue behind one mutex; the receiver picks out its
 * own by name.
 */
#include "platform/native/NativeMessages.h"

namespace platform {

std::deque<NativeMessages::Entry>& NativeMessages::Queue() {
    static std::deque<Entry> queue;
    return queue;
}

std::mutex& NativeMessages::Lock() {
    static std::mutex lock;
    return lock;
}

void NativeMessages::Post(const std::string& objectName, const std::string& method, const std::string& text) {
    const std::lock_guard<std::mutex> guard(Lock());
    Queue().push_back({objectName, {method, text}});
}

std::vector<NativeMessage> NativeMessages::Take(const std::string& objectName) {
    const std::lock_guard<std::mutex> guard(Lock());
    std::vector<NativeMessage> taken;
    std::deque<Entry>& queue = Queue();
    for (auto it = queue.begin(); it != queue.end();) {
        if (it->objectName == objectName) {
            // The message is moved out before its entry is erased; the name is left behind, as the
            // caller already knows it.
            taken.push_back(std::move(it->message));
            // erase returns the next entry, so the iterator advances only in the other branch; a
            // second step here would skip a message. Entries for other objects keep their order.
            it = queue.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void NativeMessages::Clear() {
    const std::lock_guard<std::mutex> guard(Lock());
    Queue().clear();
}

} // namespace platform
