/*
 * Wraps OpenSSL and Qt for random bytes, key derivation, AES-256 in CBC mode and Base64, with
 * binary data held in std::string. Encryption and decryption share RunAes and differ only in the
 * direction, and failures that the libraries report become std::runtime_error through Require.
 */
#include "platform/Crypto.h"

#include <memory>
#include <stdexcept>

#include <QByteArray>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// The values are the ones that EVP_CipherInit_ex takes for its direction argument.
enum Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool succeeded, const char* failure) {
    if (!succeeded) {
        throw std::runtime_error(failure);
    }
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string RunAes(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    Require(key.size() == Crypto::AES_KEY_SIZE && iv.size() == Crypto::AES_BLOCK_SIZE, "Wrong AES key or vector size");
    // Frees the context also when Require throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds between one byte and a whole block: 5 bytes encrypt to 16, and 16 bytes to 32.
    std::string output(input.size() + Crypto::AES_BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // The chain stops at the first failure, a context that could not be made included. When
    // decrypting, the final step also fails if the padding is not valid, as it may be after a
    // wrong key.
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), direction) &&
                EVP_CipherUpdate(cipher.get(), Out(output), &body, In(input), Size(input)) &&
                EVP_CipherFinal_ex(cipher.get(), Out(output) + body, &tail),
            "The data does not fit the AES key");
    // Cuts off the unused room. Encrypting 20 bytes gives a body of 16 and a tail of 16;
    // decrypting those 32 gives 16 and 4, the 20 bytes again.
    output.resize(body + tail);
    return output;
}

}  // namespace

namespace Crypto {

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // RAND_bytes may report failure with a negative number, which would pass as true, hence the
    // comparison with 1.
    Require(RAND_bytes(Out(bytes), Size(bytes)) == 1, "No random bytes available");
    return bytes;
}

// The same pass phrase, salt, iterations and size always give the same key, so changing one of
// them makes data encrypted under the old key unreadable.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations, std::size_t size) {
    std::string key(size, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Size(passPhrase), In(salt), Size(salt), iterations, Size(key),
                                   Out(key)) == 1,
            "Key derivation failed");
    return key;
}

std::string EncryptAes(std::string_view plain, std::string_view key, std::string_view iv) {
    return RunAes(Encrypt, plain, key, iv);
}

std::string DecryptAes(std::string_view cipher, std::string_view key, std::string_view iv) {
    return RunAes(Decrypt, cipher, key, iv);
}

std::string ToBase64(std::string_view bytes) {
    // The raw data is not copied; the view only has to last until the end of this expression.
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

std::string FromBase64(std::string_view text) {
    // Without this option Qt would skip characters that are not Base64 instead of reporting them.
    const auto result = QByteArray::fromBase64Encoding(QByteArray(text.data(), std::ssize(text)),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    Require(static_cast<bool>(result), "Not a Base64 text");
    return result.decoded.toStdString();
}

}  // namespace Crypto
