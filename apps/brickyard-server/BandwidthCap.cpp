#include "apps/brickyard-server/BandwidthCap.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace server {

namespace {

// Ten pieces a second at most, and never less than a kilobyte each.
std::size_t PieceBytes(std::size_t bytesPerSecond) { return std::max<std::size_t>(1024, bytesPerSecond / 10); }

} // namespace

void BandwidthCap::Apply(httplib::Response& response) const {
    auto body = std::make_shared<std::string>(std::move(response.body));
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    const std::size_t rate = bytesPerSecond_;
    const auto start = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    response.set_content_provider(
        body->size(), type, [body, rate, start](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            const std::size_t piece = std::min(length, PieceBytes(rate));
            // The time by which `offset + piece` bytes may have gone out at the rate.
            const auto due =
                *start + std::chrono::duration<double>(static_cast<double>(offset + piece) / static_cast<double>(rate));
            std::this_thread::sleep_until(due);
            return sink.write(body->data() + offset, piece);
        });
}

} // namespace server
