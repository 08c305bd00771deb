/*
 * Wraps each job with its queueing time, which the worker copies into its own thread's slot before
 * running it.
 */
#include "apps/brickyard-server/StampedThreadPool.h"

namespace server {

thread_local StampedThreadPool::Clock::time_point StampedThreadPool::handedInAt_;

void StampedThreadPool::enqueue(std::function<void()> job) {
    httplib::ThreadPool::enqueue([job = std::move(job), at = Clock::now()] {
        handedInAt_ = at;
        job();
    });
}

} // namespace server
