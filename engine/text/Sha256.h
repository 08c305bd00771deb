#pragma once

#include "engine/text/Crypto.h"

namespace engine::crypto {

Result<Bytes> Sha256(ByteView bytes);          // 32 bytes
Result<std::string> Sha256Hex(ByteView bytes); // 64 lower-case hexadecimal digits

} // namespace engine::crypto
