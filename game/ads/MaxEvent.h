#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Game {

// A multicast event that any thread may attach to, detach from and raise: the handler list is
// replaced whole by a compare-and-swap loop, and a raise runs the list it read.
template <typename... Args>
class MaxEvent {
public:
    using HandlerId = std::uint64_t;
    using Function = std::function<void(Args...)>;

    HandlerId Add(Function handler) {
        const HandlerId id = nextId_.fetch_add(1) + 1;
        Replace([&](List& list) { list.push_back(Entry{id, handler}); });
        return id;
    }

    void Remove(HandlerId id) {
        Replace([id](List& list) { std::erase_if(list, [id](const Entry& entry) { return entry.id == id; }); });
    }

    void Clear() {
        Replace([](List& list) { list.clear(); });
    }

    bool Empty() const { return entries_.load()->empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = entries_.load();
        for (const Entry& entry : *snapshot) entry.function(args...);
    }

private:
    struct Entry {
        HandlerId id;
        Function function;
    };
    using List = std::vector<Entry>;

    template <typename Change>
    void Replace(Change change) {
        std::shared_ptr<const List> seen = entries_.load();
        std::shared_ptr<const List> next;
        do {
            auto copy = std::make_shared<List>(*seen);
            change(*copy);
            next = std::move(copy);
        } while (!entries_.compare_exchange_weak(seen, next));
    }

    std::atomic<std::shared_ptr<const List>> entries_{std::make_shared<const List>()};
    std::atomic<HandlerId> nextId_{0};
};

} // namespace Game
