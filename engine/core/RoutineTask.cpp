#include "engine/core/RoutineTask.h"

namespace engine {

RoutineTask::~RoutineTask() { DestroyFrames(); }

void RoutineTask::DestroyFrames() {
    while (!stack.empty()) {
        Routine::Handle frame = stack.back();
        stack.pop_back();
        frame.destroy();
    }
}

} // namespace engine
