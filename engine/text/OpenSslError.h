#pragma once

#include <string>

namespace engine::crypto {

// The text of OpenSSL's oldest queued error; the queue is emptied.
std::string TakeOpenSslError();

} // namespace engine::crypto
