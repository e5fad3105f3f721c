/*
 * Derives a ten-digit device id and keeps it encrypted in the preferences, and also offers AES
 * text encryption, the deletion of old files and quitting. GetDeviceID tries the stored copy first
 * and otherwise folds the device's unique identifier with HashToNumbers and stores the result.
 * EncryptStringAES and DecryptStringAES share one layout and take their key from KeyFor, so a
 * change to either side must be matched in the other.
 */
#include "services/util/Device.h"

#include <cstring>

#include "platform/Application.h"
#include "platform/Crypto.h"
#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"
#include "platform/Text.h"

namespace {

constexpr const char* DEVICEID_CACHE = "FOIX5726";
constexpr std::size_t DEVICE_ID_LENGTH = 10;
constexpr int KEY_ITERATIONS = 1000;
constexpr std::size_t LENGTH_FIELD_SIZE = 4;

void RequireText(std::string_view text, const char* argument) {
    if (text.empty()) {
        throw std::invalid_argument(argument);
    }
}

std::string KeyFor(std::string_view sharedSecret) {
    RequireText(sharedSecret, "sharedSecret");
    return Crypto::DeriveKey(sharedSecret, Settings::instance->Get("deviceIdSalt"), KEY_ITERATIONS,
                             Crypto::AES_KEY_SIZE);
}

// An empty stored text or an empty secret makes DecryptStringAES throw as well, so those cases
// also end as an empty id.
std::string StoredDeviceID(const std::string& secret) {
    try {
        return Util::DecryptStringAES(Preferences::instance->GetString(DEVICEID_CACHE), secret);
    } catch (const std::exception&) {
        return {};  // Missing or damaged: the id is computed again.
    }
}

}  // namespace

namespace Util {

std::string GetDeviceID(bool allowReadFromCache) {
    const std::string& secret = Settings::instance->Get("deviceIdPassPhrase");
    std::string id = allowReadFromCache ? StoredDeviceID(secret) : "";
    // The length test catches both the empty result of a failed read and a decrypted text of the
    // wrong size.
    if (Text::Length(id) != DEVICE_ID_LENGTH) {
        id = HashToNumbers(DeviceInfo::UniqueIdentifier(), DEVICE_ID_LENGTH);
        // EncryptStringAES throws for an empty secret, so without one the id is returned but not
        // stored.
        if (!secret.empty()) {
            Preferences::instance->SetString(DEVICEID_CACHE, EncryptStringAES(id, secret));
        }
    }
    return id;
}

// XORs the UTF-16 units into `size` slots in turn and takes each slot modulo 10. "ABC" into 2
// digits gives 65 ^ 67 = 2 and 66, hence "26". Slots that no unit reaches stay '0'; `size` must
// not be 0 for a text with content.
std::string HashToNumbers(std::string_view str, std::size_t size) {
    std::u16string slots(size, 0);
    std::size_t position = 0;
    for (const char16_t unit : Text::ToUtf16(str)) {
        slots[position++ % size] ^= unit;
    }
    std::string digits;
    for (const char16_t slot : slots) {
        digits += static_cast<char>('0' + slot % 10);
    }
    return digits;
}

std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret) {
    RequireText(plainText, "plainText");
    const std::string iv = Crypto::RandomBytes(Crypto::AES_BLOCK_SIZE);
    // The vector's length as four bytes, lowest first; DecryptStringAES copies them straight into
    // an integer, which matches on little-endian devices.
    const std::string ivLength{static_cast<char>(iv.size()), 0, 0, 0};
    return Crypto::ToBase64(ivLength + iv + Crypto::EncryptAes(plainText, KeyFor(sharedSecret), iv));
}

std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret) {
    RequireText(cipherText, "cipherText");
    const std::string key = KeyFor(sharedSecret);
    const std::string bytes = Crypto::FromBase64(cipherText);
    if (bytes.size() < LENGTH_FIELD_SIZE) {
        throw std::runtime_error("Stream did not contain properly formatted byte array");
    }
    std::uint32_t ivLength = 0;
    std::memcpy(&ivLength, bytes.data(), LENGTH_FIELD_SIZE);
    const std::string_view rest = std::string_view(bytes).substr(LENGTH_FIELD_SIZE);
    if (rest.size() < ivLength) {
        throw std::runtime_error("Did not read byte array properly");
    }
    return Crypto::DecryptAes(rest.substr(ivLength), key, rest.substr(0, ivLength));
}

void DeleteOldFiles(const Path& folder, int numDays) {
    const auto oldestKept = std::filesystem::file_time_type::clock::now() - std::chrono::days(numDays);
    for (const Path& file : Files::List(folder)) {
        // Caught for each file, so that one that cannot be read or removed is logged and the rest
        // are still handled.
        try {
            if (std::filesystem::last_write_time(file) < oldestKept) {
                std::filesystem::remove(file);
            }
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error("{0}", error.what());
        }
    }
}

void QuitApplication() {
    Application::instance->Quit();
}

}  // namespace Util
