#pragma once

#include "engine/text/Crypto.h"

namespace engine::crypto {

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView bytes);

// Accepts exactly what Base64Encode writes: a length that is a multiple of 4, alphabet characters,
// and at most two "=" at the end. Anything else (white space included) fails.
Result<Bytes> Base64Decode(std::string_view text);

} // namespace engine::crypto
