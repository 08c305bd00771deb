#pragma once

#include "engine/text/Crypto.h"

namespace engine::crypto {

Result<Bytes> Sha256(ByteView bytes);          // 32 bytes
Result<std::string> Sha256Hex(ByteView bytes); // 64 lower-case hexadecimal digits
// The hex digest of a file's bytes, read in pieces; fails when the file cannot be read.
Result<std::string> FileSha256Hex(const std::string& path);

} // namespace engine::crypto
