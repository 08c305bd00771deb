#pragma once

#include "engine/core/AsyncOperation.h"

#include <memory>

namespace engine {

class WebRequest;

// The operation of a sent web request; it completes on the main thread when the
// transfer ends (successfully, with an error or aborted). It keeps its request alive.
class WebRequestAsyncOperation : public AsyncOperation {
public:
    explicit WebRequestAsyncOperation(std::shared_ptr<WebRequest> request) : webRequest(std::move(request)) {}

    const std::shared_ptr<WebRequest> webRequest;
};

} // namespace engine
