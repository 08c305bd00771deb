#pragma once

#include <cstdint>

namespace engine {

// Counts changes of which objects override contact messages (GameObject::contactMessages), so
// that caches of who hears a contact can tell when to ask again.
class ContactListeners {
public:
    static std::uint64_t version() { return version_; }
    // Some object's contact messages changed.
    static void Changed() { ++version_; }

private:
    static inline std::uint64_t version_ = 0;
};

} // namespace engine
