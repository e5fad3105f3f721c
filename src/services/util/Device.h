#pragma once

#include <string>
#include <string_view>

#include "platform/Files.h"

/// The device id that reports carry, the encryption under which it is stored, and housekeeping.
namespace Util {

/// Always ten characters, and the same on every run.
std::string GetDeviceID(bool allowReadFromCache = true);
/// Folds a text into `size` decimal digits.
std::string HashToNumbers(std::string_view str, std::size_t size);

/// Base64 of the vector's length, the vector and the cipher text. Both throw for empty or damaged input.
std::string EncryptStringAES(std::string_view plainText, std::string_view sharedSecret);
std::string DecryptStringAES(std::string_view cipherText, std::string_view sharedSecret);

void DeleteOldFiles(const Path& folder, int numDays);
void QuitApplication();

}  // namespace Util
