#pragma once

#include "engine/text/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Symmetric ciphers on OpenSSL. All of them pad with PKCS#7; a key or initialisation vector of the
// wrong length, damaged cipher text or bad padding give a failed Result, never the input back.
namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text (UTF-8 for engine strings) and back.
ByteView AsBytes(std::string_view text);
std::string ToText(ByteView bytes);

// Two lower-case hexadecimal digits per byte.
std::string ToHex(ByteView bytes);

Result<Bytes> Aes128CbcEncrypt(ByteView key, ByteView iv, ByteView plain); // key and iv: 16 bytes
Result<Bytes> Aes128CbcDecrypt(ByteView key, ByteView iv, ByteView cipher);
Result<Bytes> Aes256EcbEncrypt(ByteView key, ByteView plain); // key: 32 bytes
Result<Bytes> Aes256EcbDecrypt(ByteView key, ByteView cipher);
// DES needs OpenSSL's legacy provider; without it these fail with a message that says so.
Result<Bytes> DesCbcEncrypt(ByteView key, ByteView iv, ByteView plain); // key and iv: 8 bytes
Result<Bytes> DesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

// Bytes from the operating system's secure generator.
Result<Bytes> RandomBytes(std::size_t count);

} // namespace engine::crypto
