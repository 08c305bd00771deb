/*
 * Issues receipts that prove themselves and verifies them again. Sign and Check both pass the
 * encoded payload through Mac, so a receipt is verified from its own text and key_, with no stored
 * copy. Check compares the signature before it decodes or parses anything.
 */
#include "apps/brickyard-server/ReceiptSignature.h"

#include "engine/text/Base64.h"
#include "engine/text/Json.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace server {

std::string ReceiptSignature::Mac(const std::string& text) const {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key_.data(), static_cast<int>(key_.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), digest, &length);
    // HMAC sets length to the digest size, 32 bytes for SHA-256, which gives 64 hex digits.
    return engine::crypto::ToHex(engine::crypto::ByteView(digest, length));
}

std::string ReceiptSignature::Sign(const std::string& productId, const std::string& orderId,
                                   long long purchaseTime) const {
    engine::Json payload = engine::Json::object();
    payload["orderId"] = orderId;
    payload["productId"] = productId;
    payload["purchaseTime"] = static_cast<std::int64_t>(purchaseTime);
    // The MAC covers the encoded text, so Check can recompute it from the receipt without
    // rebuilding the same JSON.
    const std::string body = engine::crypto::Base64Encode(engine::crypto::AsBytes(engine::WriteJson(payload)));
    return body + "." + Mac(body);
}

bool ReceiptSignature::Check(const std::string& receipt, const std::string& productId,
                             const std::string& orderId) const {
    const auto dot = receipt.rfind('.');
    if (dot == std::string::npos || key_.empty()) return false;
    const std::string body = receipt.substr(0, dot);
    const std::string mac = Mac(body);
    const std::string given = receipt.substr(dot + 1);
    // The sizes must agree first, because CRYPTO_memcmp reads mac.size() bytes from both sides.
    if (given.size() != mac.size() || CRYPTO_memcmp(given.data(), mac.data(), mac.size()) != 0) return false;
    const auto bytes = engine::crypto::Base64Decode(body);
    if (!bytes) return false;
    const auto payload = engine::ParseJson(engine::crypto::ToText(bytes.Value()));
    if (!payload) return false;
    std::string order, product;
    // The signed purchaseTime is not compared.
    return engine::TryGet(payload.Value(), "orderId", order) && engine::TryGet(payload.Value(), "productId", product) &&
           order == orderId && product == productId;
}

} // namespace server
