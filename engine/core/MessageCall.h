#pragma once

namespace engine {

class MonoBehaviour;

// Finds, once per behaviour, the function its type runs for a per-frame message, so a loop over
// many behaviours calls each without loading the object's vtable pointer (a cache miss apiece
// when the behaviours are spread over memory).
class MessageCall {
public:
    using Function = void (*)(MonoBehaviour*);
    using Message = void (MonoBehaviour::*)();

    // The function `behaviour`'s type runs for `message`, taking the behaviour as its argument.
    // Where the platform's member-function layout is unknown it is a stub making the virtual call.
    template <Message message>
    static Function Resolve(const MonoBehaviour& behaviour);

private:
    template <Message message>
    static void CallVirtually(MonoBehaviour* behaviour) {
        (behaviour->*message)();
    }
    // The entry of `message` in `behaviour`'s vtable, or none where the layout is unknown.
    static Function FromVtable(const MonoBehaviour& behaviour, Message message);
};

template <MessageCall::Message message>
MessageCall::Function MessageCall::Resolve(const MonoBehaviour& behaviour) {
    const Function found = FromVtable(behaviour, message);
    return found ? found : &CallVirtually<message>;
}

} // namespace engine
