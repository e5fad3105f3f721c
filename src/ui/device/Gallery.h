#pragma once

#include <atomic>
#include <functional>
#include <string_view>

#include "platform/Files.h"

struct Picture;

/// The player's own pictures.
namespace Gallery {

/// Lets him choose one; nothing runs when he cancels.
void PickImage(std::function<void(const Path&)> onPicked);

/// As a PNG, shrunk so that neither side exceeds `maxSize` pixels; no picture when the file is not an image. A large
/// photo takes about a second: for the threads beside the frames. When `stop` is set it ends soon, with no picture.
Picture LoadImageAtPath(const Path& file, int maxSize, const std::atomic<bool>* stop = nullptr);
/// The same for the content of an image file.
Picture ShrinkImage(std::string_view content, int maxSize, const std::atomic<bool>* stop = nullptr);

}  // namespace Gallery
