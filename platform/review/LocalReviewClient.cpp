/*
 * Plays the store's review with state shared by all clients, so a flow requested through one can
 * be launched through another. Handlers are called before the method returns, after the state has
 * been updated.
 */
#include "platform/review/LocalReviewClient.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

struct ReviewState {
    std::optional<std::string> requestError;
    std::optional<std::string> launchError;
    std::vector<std::string> shown;
    int requests = 0;
    std::vector<std::string> issued;
};

ReviewState& State() {
    static ReviewState state;
    return state;
}

// Empties the slot while reading it, so a scripted error hits one call and the next proceeds
// normally.
std::optional<std::string> Take(std::optional<std::string>& scripted) { return std::exchange(scripted, std::nullopt); }

} // namespace

void LocalReviewClient::RequestReviewFlow(InfoHandler done) {
    ReviewState& state = State();
    // Failed requests count too: if the first fails, the second hands out "review-flow-2".
    ++state.requests;
    if (std::optional<std::string> error = Take(state.requestError)) {
        done(std::move(error), std::nullopt);
        return;
    }
    ReviewInfo info{"review-flow-" + std::to_string(state.requests)};
    state.issued.push_back(info.flowId);
    done(std::nullopt, std::move(info));
}

void LocalReviewClient::LaunchReviewFlow(const ReviewInfo& info, LaunchHandler done) {
    ReviewState& state = State();
    if (std::optional<std::string> error = Take(state.launchError)) {
        done(std::move(error));
        return;
    }
    // An id must have been issued since the last Reset. It stays in the list after a launch, so
    // launching it again succeeds and adds it to `shown` once more.
    if (std::find(state.issued.begin(), state.issued.end(), info.flowId) == state.issued.end()) {
        done("unknown review flow " + info.flowId);
        return;
    }
    state.shown.push_back(info.flowId);
    engine::Debug::Log("store review shown: " + info.flowId);
    done(std::nullopt);
}

void LocalReviewClient::FailNextRequest(std::string error) { State().requestError = std::move(error); }
void LocalReviewClient::FailNextLaunch(std::string error) { State().launchError = std::move(error); }
const std::vector<std::string>& LocalReviewClient::shownFlows() { return State().shown; }
int LocalReviewClient::requestCount() { return State().requests; }
// Numbering restarts at 1, and ids issued earlier are unknown unless issued again.
void LocalReviewClient::Reset() { State() = ReviewState(); }

} // namespace platform
