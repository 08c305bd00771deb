#include "engine/core/MessageCall.h"

#include "engine/core/MonoBehaviour.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

// The two-word member pointer of the Itanium C++ ABI: a virtual function is named by its byte
// offset in the vtable (plus one on most targets; on ARM the flag is the low bit of `adjust`), and
// `this` is passed as the first argument, as to a plain function.
#if defined(__GXX_ABI_VERSION) && (defined(__x86_64__) || defined(__aarch64__))
namespace {

struct MemberPointer {
    std::uintptr_t pointer;
    std::ptrdiff_t adjust;
};

} // namespace

MessageCall::Function MessageCall::FromVtable(const MonoBehaviour& behaviour, Message message) {
    static_assert(sizeof(Message) == sizeof(MemberPointer));
    const auto member = std::bit_cast<MemberPointer>(message);
#if defined(__aarch64__)
    const bool isVirtual = (member.adjust & 1) != 0;
    const std::uintptr_t offset = member.pointer;
    const std::ptrdiff_t adjust = member.adjust >> 1;
#else
    const bool isVirtual = (member.pointer & 1) != 0;
    const std::uintptr_t offset = member.pointer - 1;
    const std::ptrdiff_t adjust = member.adjust;
#endif
    if (!isVirtual || adjust != 0) return nullptr;
    const char* vtable = nullptr;
    std::memcpy(&vtable, static_cast<const void*>(&behaviour), sizeof vtable);
    Function function = nullptr;
    std::memcpy(&function, vtable + offset, sizeof function);
    return function;
}
#else
MessageCall::Function MessageCall::FromVtable(const MonoBehaviour&, Message) { return nullptr; }
#endif

} // namespace engine
