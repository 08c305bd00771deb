/*
 * Keeps a per-thread chain of live contexts, linked through previous_, so a nested clone hands
 * back to the outer one when it ends.
 */
#include "engine/core/CloneContext.h"

#include "engine/core/Ref.h"

namespace engine {

namespace {
thread_local CloneContext* currentContext = nullptr;
}

CloneContext::CloneContext() : previous_(currentContext) { currentContext = this; }

// Correct only if contexts end in reverse order of construction, as scoped locals do.
CloneContext::~CloneContext() { currentContext = previous_; }

CloneContext* CloneContext::current() { return currentContext; }

void CloneContext::Remap(const Map& map) {
    for (RefBase* ref : refs_) {
        Object* target = ref->object();
        if (!target) continue;
        auto found = map.find(target);
        if (found != map.end()) ref->Retarget(found->second);
    }
}

} // namespace engine
