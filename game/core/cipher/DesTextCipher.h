#pragma once

#include "engine/text/Result.h"

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// DES-CBC text cipher with Base64 outside; key and vector are the build settings
// "desKey" and "desIv" (the vector is used as its 8 ASCII bytes).
class DesTextCipher {
public:
    // Fails with "DES加密出错" for a missing input or when the cipher cannot be set up.
    static engine::Result<std::string> EncryptToBase64(std::optional<std::string_view> plain);
    static engine::Result<std::string> DecryptFromBase64(std::string_view base64);

    static constexpr const char* kSetupErrorText = "DES加密出错";
};

} // namespace Game
