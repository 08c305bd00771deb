/*
 * Encrypts text to Base64 and back, reading key and vector from the build settings on every call,
 * so no state is kept between calls. Each step that fails ends the call with a failed result;
 * errors from the cipher and the decoder are passed on unchanged.
 */
#include "game/core/cipher/DesTextCipher.h"

#include "engine/text/Base64.h"
#include "engine/text/Crypto.h"
#include "game/core/settings/BuildSettings.h"

namespace Game {

namespace {

using StringResult = engine::Result<std::string>;

struct DesKeys {
    std::string key;
    std::string iv;
};

std::optional<DesKeys> ReadKeys() {
    auto key = BuildSettings::GetString("desKey");
    auto iv = BuildSettings::GetString("desIv");
    // One missing setting counts as having neither, so callers have a single case to test.
    if (!key || !iv) return std::nullopt;
    return DesKeys{std::move(key).Value(), std::move(iv).Value()};
}

} // namespace

StringResult DesTextCipher::EncryptToBase64(std::optional<std::string_view> plain) {
    const std::optional<DesKeys> keys = ReadKeys();
    // An absent text is refused, but an empty one counts as present and goes on to the cipher.
    if (!plain || !keys) return StringResult::Fail(kSetupErrorText);
    const auto cipher = engine::crypto::DesCbcEncrypt(
        engine::crypto::AsBytes(keys->key), engine::crypto::AsBytes(keys->iv), engine::crypto::AsBytes(*plain));
    if (!cipher) return StringResult::Fail(cipher.Error());
    return StringResult::Ok(engine::crypto::Base64Encode(cipher.Value()));
}

StringResult DesTextCipher::DecryptFromBase64(std::string_view base64) {
    // Decoded before the settings are read, so bad Base64 gives the decoder's error and not the
    // setup text.
    const auto bytes = engine::crypto::Base64Decode(base64);
    if (!bytes) return StringResult::Fail(bytes.Error());
    const std::optional<DesKeys> keys = ReadKeys();
    if (!keys) return StringResult::Fail(kSetupErrorText);
    const auto plain = engine::crypto::DesCbcDecrypt(engine::crypto::AsBytes(keys->key),
                                                     engine::crypto::AsBytes(keys->iv), bytes.Value());
    if (!plain) return StringResult::Fail(plain.Error());
    return StringResult::Ok(engine::crypto::ToText(plain.Value()));
}

} // namespace Game
