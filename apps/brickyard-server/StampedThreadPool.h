#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

// The HTTP library's pool of workers that tells each job when it was handed in, so that a
// connection's time counts from its acceptance and not from when a worker took it.
class StampedThreadPool : public httplib::ThreadPool {
public:
    using Clock = std::chrono::steady_clock;

    explicit StampedThreadPool(std::size_t workers) : httplib::ThreadPool(workers) {}

    void enqueue(std::function<void()> job) override;
    // Inside a job: when it was handed in.
    static Clock::time_point HandedInAt() { return handedInAt_; }

private:
    static thread_local Clock::time_point handedInAt_;
};

} // namespace server
