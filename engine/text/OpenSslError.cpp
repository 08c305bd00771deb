/*
 * Converts the calling thread's oldest queued OpenSSL error to text.
 */
#include "engine/text/OpenSslError.h"

#include <openssl/err.h>

namespace engine::crypto {

std::string TakeOpenSslError() {
    const unsigned long code = ERR_get_error();
    // ERR_get_error removed just one entry; later ones would otherwise linger.
    ERR_clear_error();
    if (code == 0) {
        return "unknown OpenSSL error";
    }
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace engine::crypto
