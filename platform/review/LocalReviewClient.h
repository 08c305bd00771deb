#pragma once

#include "platform/review/ReviewClient.h"

#include <string>
#include <vector>

namespace platform {

// This machine's store review: it hands out a new flow id per request, "shows" a launched flow
// by logging it and keeping its id, and answers at once. Tests script the next answers' errors.
class LocalReviewClient : public ReviewClient {
public:
    void RequestReviewFlow(InfoHandler done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchHandler done) override;

    // The next request, or launch, answers with this error.
    static void FailNextRequest(std::string error);
    static void FailNextLaunch(std::string error);
    // The flow ids shown so far; requests made so far.
    static const std::vector<std::string>& shownFlows();
    static int requestCount();
    // Forgets the shown flows, the counts and the scripted errors.
    static void Reset();
};

} // namespace platform
