/*
 * Computes SHA-256 digests of a buffer in one call, or of a file in 64 KiB pieces so that memory
 * use does not grow with file size. OpenSSL and read failures come back as a failed Result.
 */
#include "engine/text/Sha256.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

namespace engine::crypto {

Result<Bytes> Sha256(ByteView bytes) {
    // Sized for the largest digest OpenSSL supports, then cut to the length reported.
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

Result<std::string> FileSha256Hex(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::string>::Fail("cannot read " + path);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1)
        return Result<std::string>::Fail("SHA-256 failed");
    std::array<char, 64 * 1024> piece{};
    // A short last read fails the stream but still delivers bytes, which gcount catches: 100000
    // bytes arrive as 65536, then 34464, and the next read's 0 ends the loop.
    while (in.read(piece.data(), piece.size()) || in.gcount() > 0) {
        if (EVP_DigestUpdate(context.get(), piece.data(), static_cast<std::size_t>(in.gcount())) != 1)
            return Result<std::string>::Fail("SHA-256 failed");
    }
    // Reaching the end does not set bad(); a real I/O error does, and the partial digest is then
    // discarded.
    if (in.bad()) return Result<std::string>::Fail("cannot read " + path);
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1)
        return Result<std::string>::Fail("SHA-256 failed");
    digest.resize(length);
    return Result<std::string>::Ok(ToHex(digest));
}

} // namespace engine::crypto
