#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Random secrets handed to clients and the hashes the store keeps of them in their place.
class SecretHash {
public:
    // A new secret of `bytes` random bytes as hex; throws std::runtime_error, naming `what`, without random bytes.
    static std::string NewSecret(std::size_t bytes, const std::string& what);
    // The hash the store keeps of a secret.
    static std::string Of(std::string_view secret);
    // Whether a non-empty secret hashes to the stored hash (compared in constant time).
    static bool Matches(const std::optional<std::string>& stored, std::string_view secret);
};

} // namespace server
