#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// What the store hands out for one review flow.
struct ReviewInfo {
    std::string flowId;
};

// The store's in-app review as the game calls it: request the review information, then launch
// the review flow with it. Both answer through their handler (an error text, or none on success);
// a store may answer later, always on the main thread.
class ReviewClient {
public:
    using InfoHandler = std::function<void(std::optional<std::string> error, std::optional<ReviewInfo> info)>;
    using LaunchHandler = std::function<void(std::optional<std::string> error)>;

    virtual ~ReviewClient() = default;

    virtual void RequestReviewFlow(InfoHandler done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchHandler done) = 0;

    // A client of the installed store (this machine's local one unless another is installed).
    static std::unique_ptr<ReviewClient> Create();
    // Makes Create build clients through `factory`; none goes back to the local store.
    static void SetFactory(std::function<std::unique_ptr<ReviewClient>()> factory);
};

} // namespace platform
