/*
 * Chooses which client to build, through a replaceable factory shared by the process.
 */
#include "platform/review/ReviewClient.h"

#include "platform/review/LocalReviewClient.h"

namespace platform {

namespace {

std::function<std::unique_ptr<ReviewClient>()>& Factory() {
    static std::function<std::unique_ptr<ReviewClient>()> factory;
    return factory;
}

} // namespace

std::unique_ptr<ReviewClient> ReviewClient::Create() {
    // An empty function tests false, which selects the local client; a set factory runs anew for
    // each Create.
    if (Factory()) return Factory()();
    return std::make_unique<LocalReviewClient>();
}

void ReviewClient::SetFactory(std::function<std::unique_ptr<ReviewClient>()> factory) {
    Factory() = std::move(factory);
}

} // namespace platform
