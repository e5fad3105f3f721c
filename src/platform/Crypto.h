#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Ciphers and encodings over byte strings. Input that cannot be decoded throws std::runtime_error.
namespace Crypto {

constexpr std::size_t AES_KEY_SIZE = 32;
constexpr std::size_t AES_BLOCK_SIZE = 16;

std::string RandomBytes(std::size_t count);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t size);

/// AES-256 in CBC mode with PKCS#7 padding.
std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv);
std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

}  // namespace Crypto
