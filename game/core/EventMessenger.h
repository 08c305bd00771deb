/*
 * Delivers calls to listeners registered under integer ids. AddListener and RemoveListener never
 * edit a stored list: they build a new one and swap it into the entry, while Broadcast holds on to
 * the list it found. Listeners may therefore add or remove listeners, even themselves, during a
 * broadcast, and the change shows from the next broadcast on. Signatures are compared as exact
 * types, without conversions.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/core/TypeName.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Game {

// Event bus keyed by integer ids. Each id carries one listener signature (zero to four
// argument types); adding or broadcasting with another signature raises.
class EventMessenger : public Singleton<EventMessenger> {
public:
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // A listener. Copies share one identity, so a copy removes what the original added.
    template <typename... Args>
    class Callback {
    public:
        // The constraint leaves copies to the copy constructor, which shares function_ and with it
        // the identity. Two callbacks built separately from the same lambda are not equal, so keep
        // the one that was added in order to remove it.
        template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Callback>) Callback(F function)
            : function_(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}
        void operator()(Args... args) const { (*function_)(args...); }
        bool operator==(const Callback& other) const { return function_ == other.function_; }

    private:
        std::shared_ptr<std::function<void(Args...)>> function_;
    };

    template <typename... Args>
    void AddListener(int32_t id, Callback<Args...> listener);
    template <typename... Args>
    void RemoveListener(int32_t id, const Callback<Args...>& listener);
    template <typename... Args>
    void Broadcast(int32_t id, Args... args);

    void MarkAsPermanent(int32_t id);
    void Cleanup();
    void PrintEventTable() const;

    bool HasEntry(int32_t id) const;

private:
    // An immutable invocation list; changing an entry replaces it, so a running
    // broadcast keeps the list it started with.
    struct DelegateBase {
        virtual ~DelegateBase() = default;
        virtual std::type_index Type() const = 0;
        virtual std::string TypeName() const = 0;
    };
    template <typename... Args>
    struct Delegate : DelegateBase {
        std::vector<Callback<Args...>> invocationList;
        std::type_index Type() const override { return typeid(Callback<Args...>); }
        std::string TypeName() const override { return CallbackTypeName<Args...>(); }
    };
    using Entry = std::pair<int32_t, std::shared_ptr<const DelegateBase>>;

    // The name serves error texts and the printed table; signatures are matched by type_index or
    // by cast.
    template <typename... Args>
    static std::string CallbackTypeName() {
        return TypeName::Full<Callback<Args...>>();
    }

    // Null when the id has no entry. The pointer holds only until the table gains or loses an
    // entry.
    Entry* FindEntry(int32_t id);
    const Entry* FindEntry(int32_t id) const;
    void OnListenerAdding(int32_t id, std::type_index type, const std::string& typeName);
    bool OnListenerRemoving(int32_t id) const;
    void OnListenerRemoved(int32_t id);
    void OnBroadcasting(int32_t id) const;
    BroadcastException CreateBroadcastSignatureException(int32_t id) const;
    void RemoveEntry(int32_t id);

    std::vector<Entry> eventTable_;
    std::vector<int32_t> permanentIds_;
};

template <typename... Args>
void EventMessenger::AddListener(int32_t id, Callback<Args...> listener) {
    OnListenerAdding(id, typeid(Callback<Args...>), CallbackTypeName<Args...>());
    Entry* entry = FindEntry(id);
    auto combined = std::make_shared<Delegate<Args...>>();
    // The static cast relies on OnListenerAdding having thrown for any other type. A listener
    // added twice is stored twice and runs twice.
    if (entry->second) combined->invocationList = static_cast<const Delegate<Args...>&>(*entry->second).invocationList;
    combined->invocationList.push_back(std::move(listener));
    entry->second = std::move(combined);
}

template <typename... Args>
void EventMessenger::RemoveListener(int32_t id, const Callback<Args...>& listener) {
    if (!OnListenerRemoving(id)) return;
    Entry* entry = FindEntry(id);
    // No type check ran before this, so a listener of another signature is caught here and raises
    // bad_cast, whereas an id without an entry returns quietly above.
    const auto* current = dynamic_cast<const Delegate<Args...>*>(entry->second.get());
    if (!current) throw std::bad_cast();
    std::vector<Callback<Args...>> remaining = current->invocationList;
    for (auto it = remaining.rbegin(); it != remaining.rend(); ++it) {
        if (*it == listener) {
            // Searching from the back drops only the latest match: removing A from [A, B, A]
            // leaves [A, B]. The base of the next reverse iterator is the forward iterator to the
            // matched element. Without a match the list keeps its contents.
            remaining.erase(std::next(it).base());
            break;
        }
    }
    if (remaining.empty()) {
        entry->second.reset();
    } else {
        auto replaced = std::make_shared<Delegate<Args...>>();
        replaced->invocationList = std::move(remaining);
        entry->second = std::move(replaced);
    }
    OnListenerRemoved(id);
}

// The argument types are deduced by value from the call, so an int argument reaches Callback<int>
// listeners but raises for Callback<float> ones. An id without listeners is ignored.
template <typename... Args>
void EventMessenger::Broadcast(int32_t id, Args... args) {
    if constexpr (sizeof...(Args) > 0) OnBroadcasting(id);
    const Entry* entry = FindEntry(id);
    if (!entry) return;
    // Sharing ownership keeps the list alive while listeners change the table; the entry pointer
    // may dangle once the first one runs, so it is not used after this.
    const auto snapshot = std::dynamic_pointer_cast<const Delegate<Args...>>(entry->second);
    if (!snapshot) throw CreateBroadcastSignatureException(id);
    for (const Callback<Args...>& callback : snapshot->invocationList) callback(args...);
}

} // namespace Game
