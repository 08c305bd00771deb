#pragma once

#include "engine/assets/AssetOperation.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class WebRequest;

// Fetches one small text (a version file or a manifest) from the first address that answers,
// giving each address `timeoutSeconds` of engine time without a received byte.
class PackageTextRequest : public AssetOperation {
public:
    static constexpr std::size_t kMaxBytes = 4u << 20;

    PackageTextRequest(std::vector<std::string> urls, float timeoutSeconds);
    ~PackageTextRequest() override;
    // An ended request: the text, or the failure when `error` is not empty.
    static std::shared_ptr<PackageTextRequest> Answered(std::string text, std::string error);
    // The text received; empty until it succeeded.
    const std::string& Text() const { return text_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Send();

    std::vector<std::string> urls_;
    float timeoutSeconds_;
    std::size_t next_ = 0;
    std::shared_ptr<WebRequest> request_;
    std::uint64_t lastBytes_ = 0;
    double lastByteTime_ = 0.0;
    std::string text_;
    std::string errors_;
};

} // namespace engine
