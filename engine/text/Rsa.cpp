/*
 * Signs a message through OpenSSL's EVP interface. The key bytes are decoded and checked to be
 * RSA, a digest-sign context is set up, and signing then takes two calls, one for the size and one
 * for the bytes. OpenSSL objects are held by unique_ptrs with matching deleters, so early returns
 * free them too.
 */
#include "engine/text/Rsa.h"

#include "engine/text/OpenSslError.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace engine::crypto {
namespace {

struct KeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct InfoDeleter {
    void operator()(PKCS8_PRIV_KEY_INFO* info) const { PKCS8_PRIV_KEY_INFO_free(info); }
};
struct DigestDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

Result<Bytes> Fail(const std::string& what) { return Result<Bytes>::Fail("RSA-SHA256: " + what); }

// The key of a DER PrivateKeyInfo; none when the bytes are not one.
Key ReadPkcs8(ByteView der) {
    const unsigned char* cursor = der.data();
    const std::unique_ptr<PKCS8_PRIV_KEY_INFO, InfoDeleter> info(
        d2i_PKCS8_PRIV_KEY_INFO(nullptr, &cursor, static_cast<long>(der.size())));
    // Decoding moves cursor past the bytes it used, so extra bytes after the structure also reject
    // the key.
    if (!info || cursor != der.data() + der.size()) {
        return nullptr;
    }
    return Key(EVP_PKCS82PKEY(info.get()));
}

} // namespace

Result<Bytes> RsaSha256Sign(ByteView pkcs8PrivateKey, ByteView message) {
    const Key key = ReadPkcs8(pkcs8PrivateKey);
    if (!key) {
        // Drops what the failed decode queued, so a later TakeOpenSslError does not report it.
        ERR_clear_error();
        return Fail("the key is not a DER PKCS#8 private key");
    }
    if (EVP_PKEY_is_a(key.get(), "RSA") != 1) {
        return Fail("the key is not an RSA key");
    }
    const std::unique_ptr<EVP_MD_CTX, DigestDeleter> context(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyContext = nullptr; // owned by context
    if (!context ||
        EVP_DigestSignInit_ex(context.get(), &keyContext, "SHA256", nullptr, nullptr, key.get(), nullptr) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(keyContext, RSA_PKCS1_PADDING) != 1) {
        return Fail("set-up failed: " + TakeOpenSslError());
    }
    std::size_t length = 0;
    // With a null buffer this only reports the largest size the signature can need.
    if (EVP_DigestSign(context.get(), nullptr, &length, message.data(), message.size()) != 1) {
        return Fail("signing failed: " + TakeOpenSslError());
    }
    Bytes signature(length);
    if (EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1) {
        return Fail("signing failed: " + TakeOpenSslError());
    }
    // The second call set length to the bytes actually written, which may be fewer than that
    // maximum.
    signature.resize(length);
    return Result<Bytes>::Ok(std::move(signature));
}

} // namespace engine::crypto
