#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class WebRequest;

// The libcurl multi handle behind every WebRequest. Registered as a frame system of the
// AsyncCompletion phase: each frame it drives the transfers without waiting and completes
// the ones that ended. Main thread only. Internal to engine_net.
class WebRequestScheduler {
public:
    static WebRequestScheduler& Get();

    WebRequestScheduler(const WebRequestScheduler&) = delete;
    WebRequestScheduler& operator=(const WebRequestScheduler&) = delete;

    // A request whose transfer is ready to run.
    void Add(WebRequest& request);
    // A request that failed before its transfer started; completed on the next poll.
    void AddFailed(WebRequest& request);
    // Takes a running transfer out without completing it.
    void Remove(WebRequest& request);

    std::size_t activeCount() const { return active_.size(); }

private:
    WebRequestScheduler();
    ~WebRequestScheduler();

    void Poll();
    void AbortAll();
    std::vector<std::shared_ptr<WebRequest>> CollectEnded();

    void* multi_ = nullptr;
    std::unordered_map<void*, WebRequest*> active_;
    std::vector<std::weak_ptr<WebRequest>> failedAtStart_;
};

} // namespace engine
