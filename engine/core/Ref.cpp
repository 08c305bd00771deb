/*
 * Implements the weak reference shared by all Ref types: a handle, a typed pointer and a cast
 * function. Copies and moves enrol with the clone in progress, if there is one, so that it can
 * retarget them, and the destructor withdraws so no pointer to a dead ref stays behind.
 */
#include "engine/core/Ref.h"

#include "engine/core/CloneContext.h"

namespace engine {

RefBase::RefBase(Object* target, void* typed, Cast cast)
    : handle_(target ? target->handle() : nullptr), typed_(target ? typed : nullptr), cast_(cast) {}

RefBase::RefBase(const RefBase& other) : handle_(other.handle_), typed_(other.typed_), cast_(other.cast_) { Enrol(); }

RefBase::RefBase(RefBase&& other) noexcept
    : handle_(std::move(other.handle_)), typed_(other.typed_), cast_(other.cast_) {
    // Enrolment goes by address, so the new object must enrol itself.
    Enrol();
}

RefBase& RefBase::operator=(const RefBase& other) {
    handle_ = other.handle_;
    typed_ = other.typed_;
    cast_ = other.cast_;
    Enrol();
    return *this;
}

RefBase& RefBase::operator=(RefBase&& other) noexcept {
    handle_ = std::move(other.handle_);
    typed_ = other.typed_;
    cast_ = other.cast_;
    Enrol();
    return *this;
}

RefBase::~RefBase() {
    if (CloneContext* context = CloneContext::current()) context->Withdraw(this);
}

void RefBase::Assign(Object* target, void* typed, Cast cast) {
    handle_ = target ? target->handle() : nullptr;
    typed_ = target ? typed : nullptr;
    cast_ = cast;
}

void RefBase::Enrol() {
    if (CloneContext* context = CloneContext::current()) context->Enrol(this);
}

void RefBase::Retarget(Object* target) {
    // A null target or one of the wrong type casts to null, and the ref then keeps its old target.
    void* typed = cast_ ? cast_(target) : nullptr;
    if (!typed) return;
    handle_ = target->handle();
    typed_ = typed;
}

} // namespace engine
