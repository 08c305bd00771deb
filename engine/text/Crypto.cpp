/*
 * Encrypts and decrypts by sending every public cipher function through Transform, with a
 * CipherSpec that names the algorithm and its key and vector lengths. Transform checks its inputs,
 * loads the legacy provider if the cipher needs it, and runs OpenSSL's init, update and final
 * steps in that order. Failures come back as a Result whose message starts with the cipher name.
 * The only state kept between calls is the pair of loaded providers.
 */
#include "engine/text/Crypto.h"

#include "engine/text/OpenSslError.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace engine::crypto {
namespace {

// Transform takes its length checks from here, and name is the string given to EVP_CIPHER_fetch,
// so a new cipher needs only a new constant and its wrappers.
struct CipherSpec {
    const char* name;
    std::size_t keyLength;
    std::size_t ivLength;
    bool needsLegacyProvider;
};

constexpr CipherSpec kAes128Cbc{"AES-128-CBC", 16, 16, false};
// ECB uses no initialisation vector; length 0 makes Transform insist on an empty one.
constexpr CipherSpec kAes256Ecb{"AES-256-ECB", 32, 0, false};
constexpr CipherSpec kDesCbc{"DES-CBC", 8, 8, true};

// The values are those OpenSSL expects for its enc argument, so Transform can cast them directly.
enum class Direction {
    Encrypt = 1,
    Decrypt = 0
};

// Loading any provider explicitly turns off the implicit default one, so both are loaded together.
// They stay loaded until the process exits.
class LegacyProviders {
public:
    LegacyProviders()
        : legacy_(OSSL_PROVIDER_load(nullptr, "legacy")), default_(OSSL_PROVIDER_load(nullptr, "default")) {
        // A failed load leaves entries in OpenSSL's error queue; clearing them keeps them out of
        // the message of a later, unrelated failure.
        ERR_clear_error();
    }
    ~LegacyProviders() {
        for (OSSL_PROVIDER* provider : {legacy_, default_}) {
            if (provider != nullptr) {
                OSSL_PROVIDER_unload(provider);
            }
        }
    }
    LegacyProviders(const LegacyProviders&) = delete;
    LegacyProviders& operator=(const LegacyProviders&) = delete;

    bool Loaded() const { return legacy_ != nullptr && default_ != nullptr; }

private:
    OSSL_PROVIDER* legacy_;
    OSSL_PROVIDER* default_;
};

bool LegacyProviderLoaded() {
    // Loading happens once, on the first call, even with several threads. A failure is remembered
    // too: later calls do not try again.
    static const LegacyProviders providers;
    return providers.Loaded();
}

struct CipherDeleter {
    void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

Result<Bytes> Fail(const CipherSpec& suite, const std::string& what) {
    return Result<Bytes>::Fail(std::string(suite.name) + ": " + what);
}

// Runs one complete message through a cipher. Both directions share this code, since the
// EVP_Cipher functions switch on the direction given at set-up.
Result<Bytes> Transform(const CipherSpec& suite, Direction direction, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != suite.keyLength) {
        return Fail(suite,
                    "key must be " + std::to_string(suite.keyLength) + " bytes, got " + std::to_string(key.size()));
    }
    if (iv.size() != suite.ivLength) {
        return Fail(suite, "initialisation vector must be " + std::to_string(suite.ivLength) + " bytes, got " +
                               std::to_string(iv.size()));
    }
    // OpenSSL takes and returns lengths as int; the margin of 64 leaves room for the padding block
    // added to the output.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 64) {
        return Fail(suite, "input too large");
    }
    if (suite.needsLegacyProvider && !LegacyProviderLoaded()) {
        return Fail(suite, "the OpenSSL legacy provider could not be loaded");
    }
    // The unique_ptrs free both objects on every early return below.
    const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, suite.name, nullptr));
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!cipher || !context) {
        return Fail(suite, "cipher unavailable: " + TakeOpenSslError());
    }
    if (EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), iv.empty() ? nullptr : iv.data(),
                           static_cast<int>(direction), nullptr) != 1) {
        return Fail(suite, "set-up failed: " + TakeOpenSslError());
    }
    // Padding can add a full block: 16 bytes of AES input encrypt to 32. Decryption needs no more
    // than this either, and the surplus is cut off at the end.
    Bytes output(input.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher.get())));
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Fail(suite, "transform failed: " + TakeOpenSslError());
    }
    int finalWritten = 0;
    // Encryption writes the padded last block here; decryption checks and strips the padding.
    // Cipher text that is empty or not a whole number of blocks therefore fails at this step. A
    // wrong key usually shows up here as well, but padding can match by chance, so success does
    // not prove that the key was right.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        const std::string reason = TakeOpenSslError();
        return Fail(suite, direction == Direction::Decrypt ? "wrong key, damaged data or bad padding (" + reason + ")"
                                                           : "final block failed: " + reason);
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return Result<Bytes>::Ok(std::move(output));
}

} // namespace

// The view borrows the text's memory and must not outlive it.
ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}; }

std::string ToText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xAF gives "a", then "f".
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

Result<Bytes> Aes128CbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return Transform(kAes128Cbc, Direction::Encrypt, key, iv, plain);
}

Result<Bytes> Aes128CbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return Transform(kAes128Cbc, Direction::Decrypt, key, iv, cipher);
}

Result<Bytes> Aes256EcbEncrypt(ByteView key, ByteView plain) {
    return Transform(kAes256Ecb, Direction::Encrypt, key, {}, plain);
}

Result<Bytes> Aes256EcbDecrypt(ByteView key, ByteView cipher) {
    return Transform(kAes256Ecb, Direction::Decrypt, key, {}, cipher);
}

Result<Bytes> DesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    return Transform(kDesCbc, Direction::Encrypt, key, iv, plain);
}

Result<Bytes> DesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return Transform(kDesCbc, Direction::Decrypt, key, iv, cipher);
}

Result<Bytes> RandomBytes(std::size_t count) {
    if (count > static_cast<std::size_t>(INT_MAX)) {
        return Result<Bytes>::Fail("random bytes: too many requested");
    }
    Bytes bytes(count);
    // A count of zero skips the generator and succeeds with an empty result.
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        return Result<Bytes>::Fail("random bytes: " + TakeOpenSslError());
    }
    return Result<Bytes>::Ok(std::move(bytes));
}

} // namespace engine::crypto
