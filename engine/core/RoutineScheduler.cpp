/*
 * Runs coroutines as tasks, each with a stack of nested routine frames whose innermost entry is
 * resumed. Run resumes a frame, which reports its wait through Suspend and current_, and then
 * descends into a child, returns to the parent or leaves the task waiting. ResumeWaiting and
 * ResumeEndOfFrame pick up tasks whose wait is over. Finished tasks stay in the list until Compact
 * or Clear, so passes over it can go on while routines stop.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RoutineTask.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

} // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() = default;

Coroutine RoutineScheduler::Start(MonoBehaviour& host, Routine routine) {
    if (!routine.valid()) return {};
    GameObject* owner = host.gameObject();
    // When the start is refused, the routine parameter still owns its frame and destroys it on
    // return.
    if (!owner || !owner->activeInHierarchy() || !host.alive()) {
        Debug::LogError("Coroutine couldn't be started because the the game object '" +
                        (owner ? owner->name : std::string()) + "' is inactive!");
        return {};
    }
    const std::uint64_t id = nextId_++;
    // Held by pointer so a task keeps its address while the vector grows; byId_, endOfFrame_ and
    // current_ rely on that.
    tasks_.push_back(std::make_unique<RoutineTask>(id, &host, routine.Release()));
    RoutineTask& task = *tasks_.back();
    byId_[id] = &task;
    host.routineCount_ += 1;
    // Runs up to the first lasting wait before returning, so the handle may already belong to a
    // finished routine.
    Run(task);
    return Coroutine(id);
}

void RoutineScheduler::Suspend(WaitRequest request) {
    RoutineTask* task = current_;
    // Outside a resume there is no task to suspend, and the request is dropped.
    if (!task) return;
    task->suspended = true;
    task->waitFrame = Time::frameCount();
    // Stored as a deadline: a 1.5 second wait begun at 10.0 ends at 11.5.
    if (request.kind == WaitKind::Seconds) task->waitUntil = Time::timeAsDouble() + request.seconds;
    if (request.kind == WaitKind::SecondsRealtime)
        task->waitUntil = Time::realtimeSinceStartupAsDouble() + request.seconds;
    if (request.kind == WaitKind::EndOfFrame) endOfFrame_.push_back(task);
    task->wait = std::move(request);
}

void RoutineScheduler::Run(RoutineTask& task) {
    // A routine can start another while it runs, so Run nests and must put the outer task back
    // afterwards.
    RoutineTask* previous = current_;
    current_ = &task;
    task.running = true;
    while (!task.stack.empty()) {
        Routine::Handle frame = task.stack.back();
        task.suspended = false;
        task.wait.child = nullptr;
        frame.resume();
        // Checked before anything else, since the routine may have stopped itself during the
        // resume.
        if (task.stopRequested) break;
        if (frame.done()) {
            // An exception in a nested routine ends the whole task; it is not rethrown in the
            // parent that awaits it.
            if (frame.promise().error) {
                Debug::LogError("Exception in routine: " + Describe(frame.promise().error));
                task.stopRequested = true;
                break;
            }
            // Taken off the stack before it is destroyed, so later cleanup does not meet it again.
            // The loop then resumes the parent in the same call.
            task.stack.pop_back();
            frame.destroy();
            continue;
        }
        if (task.wait.kind == WaitKind::Routine && task.wait.child) {
            // The child starts at once, without waiting a frame. The typed handle can be rebuilt
            // because await_transform took it from a Routine.
            task.stack.push_back(Routine::Handle::from_address(task.wait.child.address()));
            task.wait = WaitRequest{};
            continue;
        }
        break;
    }
    task.running = false;
    current_ = previous;
    if (task.stack.empty() || task.stopRequested) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    // Set first, so that a destructor run by DestroyFrames can stop this routine again without a
    // second cleanup.
    task.finished = true;
    task.DestroyFrames();
    task.wait = WaitRequest{};
    byId_.erase(task.id);
    std::erase(endOfFrame_, &task);
    if (task.host) task.host->routineCount_ -= 1;
}

void RoutineScheduler::StopTask(RoutineTask& task) {
    if (task.finished) return;
    // A frame must not be destroyed while it is executing, so a running task is only marked.
    if (task.running) {
        task.stopRequested = true; // finished when its resume returns
    } else {
        Finish(task);
    }
}

void RoutineScheduler::Stop(MonoBehaviour& host, const Coroutine& routine) {
    auto found = byId_.find(routine.id());
    // Ignores empty handles, finished routines and routines started on another host.
    if (found == byId_.end() || found->second->host != &host) return;
    StopTask(*found->second);
}

void RoutineScheduler::StopAll(MonoBehaviour& host) {
    // The count kept by Start and Finish spares hosts without routines the search.
    if (host.routineCount_ <= 0) return;
    for (auto& task : tasks_) {
        if (task->host == &host) StopTask(*task);
    }
}

bool RoutineScheduler::Running(std::uint64_t id) const {
    auto found = byId_.find(id);
    // A routine asked to stop counts as ended even while its last resume is still returning.
    return found != byId_.end() && !found->second->stopRequested;
}

bool RoutineScheduler::WaitIsOver(const RoutineTask& task) const {
    const WaitRequest& wait = task.wait;
    // Holds for each kind of wait: one begun in frame 7 cannot end before frame 8, even with zero
    // seconds.
    if (Time::frameCount() <= task.waitFrame) return false;
    switch (wait.kind) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Seconds:
        return Time::Reached(Time::timeAsDouble(), task.waitUntil);
    case WaitKind::SecondsRealtime:
        return Time::Reached(Time::realtimeSinceStartupAsDouble(), task.waitUntil);
    case WaitKind::Until:
        return wait.predicate();
    case WaitKind::While:
        return !wait.predicate();
    case WaitKind::AsyncOperation:
        return !wait.operation || wait.operation->isDone();
    // These do not end here: ResumeEndOfFrame handles the first, and Run steps into the child for
    // the second.
    case WaitKind::EndOfFrame:
    case WaitKind::Routine:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeWaiting() {
    // Tasks started during the pass are appended past this count and wait for the next pass.
    // Indexing stays valid when the vector reallocates, as iterators would not.
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.running || !task.suspended) continue;
        if (WaitIsOver(task)) Run(task);
    }
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Swapped with a kept buffer so neither vector loses its capacity between frames.
    endOfFrameRunning_.swap(endOfFrame_);
    for (RoutineTask* task : endOfFrameRunning_) {
        // Finish removes a task from endOfFrame_ only, so one stopped during this loop is still
        // listed here and must be skipped. A task that waits for the end of frame again joins the
        // other vector, for the next call.
        if (!task->finished && !task->running && task->suspended) Run(*task);
    }
    endOfFrameRunning_.clear();
}

void RoutineScheduler::Compact() {
    // Frees the task objects, so it must not run while a resume pass still holds pointers to them.
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& task) { return task->finished; });
}

void RoutineScheduler::Clear() {
    // Finishing each task first destroys its frames and lowers its host's count before the task is
    // freed.
    for (auto& task : tasks_) Finish(*task);
    tasks_.clear();
    byId_.clear();
    endOfFrame_.clear();
}

} // namespace engine
