#include "engine/text/Sha256.h"

#include <openssl/evp.h>

namespace engine::crypto {

Result<Bytes> Sha256(ByteView bytes) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        return Result<Bytes>::Fail("SHA-256 failed");
    }
    digest.resize(length);
    return Result<Bytes>::Ok(std::move(digest));
}

Result<std::string> Sha256Hex(ByteView bytes) {
    const auto digest = Sha256(bytes);
    if (!digest) {
        return Result<std::string>::Fail(digest.Error());
    }
    return Result<std::string>::Ok(ToHex(digest.Value()));
}

} // namespace engine::crypto
