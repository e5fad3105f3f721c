#pragma once

#include <functional>

#include "platform/Files.h"

struct Picture;

/// The player's own pictures.
namespace Gallery {

/// Lets him choose one; nothing runs when he cancels.
void PickImage(std::function<void(const Path&)> onPicked);

/// As a PNG, shrunk so that neither side exceeds `maxSize` pixels; no picture when the file is not an image.
Picture LoadImageAtPath(const Path& file, int maxSize);

}  // namespace Gallery
