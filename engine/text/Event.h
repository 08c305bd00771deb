#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A multicast event. Handlers run in the order they were added; adding the same handler twice runs
// it twice. A handler is identified by the id Add returns, and a free function or an (object,
// member function) pair also by itself: Remove(function) takes out its last registration.
//
// Raise runs the handler list as it stood when Raise began, in full: a handler removed during the
// raise (by itself or by another) still runs in that raise if it had not yet run, and a handler
// added during the raise first runs at the next one. Handlers may add, remove, clear or raise the
// event while it runs.
template <typename... Args>
class Event {
public:
    using HandlerId = std::uint64_t;
    using Function = std::function<void(Args...)>;

    template <typename Callable>
    requires std::is_invocable_v<Callable&, Args...> HandlerId Add(Callable&& handler) {
        return Insert(Identity{}, Function(std::forward<Callable>(handler)));
    }

    HandlerId Add(void (*function)(Args...)) { return Insert(IdentityOf(nullptr, function), function); }

    template <typename Object, typename Class>
    requires std::is_base_of_v<Class, Object> HandlerId Add(Object* object, void (Class::*method)(Args...)) {
        Class* target = object;
        return Insert(IdentityOf(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }

    // Each returns whether a registration was removed.
    bool Remove(HandlerId id) {
        return RemoveLast([id](const Entry& entry) { return entry.id == id; });
    }

    bool Remove(void (*function)(Args...)) { return RemoveIdentity(IdentityOf(nullptr, function)); }

    template <typename Object, typename Class>
    requires std::is_base_of_v<Class, Object>
    bool Remove(Object* object, void (Class::*method)(Args...)) {
        Class* target = object;
        return RemoveIdentity(IdentityOf(target, method));
    }

    void Clear() { entries_ = std::make_shared<const std::vector<Entry>>(); }
    std::size_t Count() const { return entries_->size(); }
    bool Empty() const { return entries_->empty(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
        for (const Entry& entry : *snapshot) {
            entry.function(args...);
        }
    }

    void operator()(Args... args) const { Raise(args...); }

private:
    struct Identity {
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> callee{};
        bool comparable = false;

        bool operator==(const Identity&) const = default;
    };

    struct Entry {
        HandlerId id;
        Identity identity;
        Function function;
    };

    template <typename Callee>
    static Identity IdentityOf(const void* object, Callee callee) {
        static_assert(sizeof(Callee) <= sizeof(Identity::callee), "unsupported member function pointer size");
        Identity identity;
        identity.object = object;
        std::memcpy(identity.callee.data(), &callee, sizeof(Callee));
        identity.comparable = true;
        return identity;
    }

    HandlerId Insert(Identity identity, Function function) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        const HandlerId id = ++lastId_;
        next->push_back(Entry{id, identity, std::move(function)});
        entries_ = std::move(next);
        return id;
    }

    bool RemoveIdentity(const Identity& identity) {
        return RemoveLast([&identity](const Entry& entry) { return entry.identity == identity; });
    }

    template <typename Matches>
    bool RemoveLast(Matches matches) {
        for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
            if (matches(*it)) {
                auto next = std::make_shared<std::vector<Entry>>(*entries_);
                next->erase(next->begin() + (entries_->rend() - it - 1));
                entries_ = std::move(next);
                return true;
            }
        }
        return false;
    }

    // Replaced, never changed in place, so a running Raise keeps the list it started with.
    std::shared_ptr<const std::vector<Entry>> entries_ = std::make_shared<const std::vector<Entry>>();
    HandlerId lastId_ = 0;
};

} // namespace engine
