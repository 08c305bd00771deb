#pragma once

#include <cstddef>

namespace httplib {
struct Response;
}

namespace server {

// Paces each served file to a byte rate: the file's body goes out in small pieces, each written no
// sooner than the rate allows, so a client sees a slow link.
class BandwidthCap {
public:
    explicit BandwidthCap(std::size_t bytesPerSecond) : bytesPerSecond_(bytesPerSecond) {}

    // Replaces the response's body by a paced stream of the same bytes and type.
    void Apply(httplib::Response& response) const;

private:
    std::size_t bytesPerSecond_;
};

} // namespace server
