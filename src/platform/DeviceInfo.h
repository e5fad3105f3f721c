#pragma once

#include <string>

/// What the device says about itself, for the default language, the ads consent and reports.
namespace DeviceInfo {

/// The same on every run on this device.
std::string UniqueIdentifier();
std::string Name();
std::string Model();
std::string Type();
std::string OperatingSystem();
/// Two capital letters, such as "BR"; empty when unknown.
std::string RegionCode();
/// Such as "Europe/Lisbon".
std::string TimeZone();
/// The language's English name, such as "Portuguese".
std::string SystemLanguage();
/// False only when the device knows that it is offline.
bool IsInternetReachable();
/// Whether the device has a motor to buzz with.
bool CanVibrate();

}  // namespace DeviceInfo
