#pragma once

#include "platform/Files.h"

/// Zip archives, which any computer can open.
namespace Zip {

/// Packs the files directly inside the folder, as tightly as the format allows. Throws std::runtime_error, and then
/// leaves no archive.
void CreateFromFolder(const Path& folder, const Path& archive);

}  // namespace Zip
