#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class CloneContext;

// Untyped part of Ref: the target's handle plus the typed pointer. Refs copied while a
// tree is being cloned enrol with the clone so they can be pointed at the copy.
class RefBase {
public:
    using Cast = void* (*)(Object*);

    bool valid() const { return handle_ && handle_->object != nullptr; }
    Object* object() const { return valid() ? handle_->object : nullptr; }
    // The handle valid() reads, for a loop that fetches it ahead of use.
    const ObjectHandle* handle() const { return handle_.get(); }

protected:
    RefBase() = default;
    RefBase(Object* target, void* typed, Cast cast);
    RefBase(const RefBase& other);
    RefBase(RefBase&& other) noexcept;
    RefBase& operator=(const RefBase& other);
    RefBase& operator=(RefBase&& other) noexcept;
    ~RefBase();

    void* typed() const { return valid() ? typed_ : nullptr; }
    void Assign(Object* target, void* typed, Cast cast);

private:
    friend class CloneContext;
    void Enrol();
    void Retarget(Object* target);

    std::shared_ptr<ObjectHandle> handle_;
    void* typed_ = nullptr;
    Cast cast_ = nullptr;
};

// Weak handle to an engine object or component (or an interface it implements). Reads as
// none (`!ref`, `ref == nullptr`) once the target is destroyed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(ToObject(target), target, &CastTo) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    Ref& operator=(T* target) {
        Assign(ToObject(target), target, &CastTo);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Assign(nullptr, nullptr, &CastTo);
        return *this;
    }

    T* get() const { return static_cast<T*>(typed()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return valid(); }
    operator T*() const { return get(); }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.valid(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    static Object* ToObject(T* target) {
        if (!target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(target));
        } else {
            return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(target));
        }
    }
    static void* CastTo(Object* object) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<void*>(dynamic_cast<std::remove_const_t<T>*>(object));
        } else {
            return static_cast<void*>(dynamic_cast<std::remove_const_t<T>*>(object));
        }
    }
};

} // namespace engine
