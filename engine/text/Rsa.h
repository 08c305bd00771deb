#pragma once

#include "engine/text/Crypto.h"
#include "engine/text/Result.h"

// RSA signatures on OpenSSL.
namespace engine::crypto {

// The RSA signature of message with a SHA-256 digest and PKCS#1 v1.5 padding (the same bytes for
// the same key and message). The key is a DER PKCS#8 PrivateKeyInfo holding an RSA key; any other
// key, damaged key bytes or a signing error give a failed Result.
Result<Bytes> RsaSha256Sign(ByteView pkcs8PrivateKey, ByteView message);

} // namespace engine::crypto
