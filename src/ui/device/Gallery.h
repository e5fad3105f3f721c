#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Files.h"
#include "platform/Picture.h"

/// The player's own pictures.
namespace Gallery {

/// Lets him choose one; nothing runs when he cancels.
void PickImage(std::function<void(const Path&)> onPicked);

/// As a PNG, shrunk so that neither side exceeds `maxSize` pixels; no picture when the file is not an image. A large
/// photo takes about a second: for the threads beside the frames. When `stop` is set it ends soon, with no picture.
Picture LoadImageAtPath(const Path& file, int maxSize, const std::atomic<bool>* stop = nullptr);
/// The same for the content of an image file.
Picture ShrinkImage(std::string_view content, int maxSize, const std::atomic<bool>* stop = nullptr);

/// An image file being read and shrunk on a thread of its own, which nobody waits for: setting `stop` lets it go, and
/// whatever the thread holds goes when it ends.
struct Shrinking {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    bool readable = false;  ///< Written before `done` is set, as are the others.
    Picture picture;        ///< As LoadImageAtPath gives it.
    bool decodes = false;   ///< The picture's own answer, learnt beside the frames so that a frame finds it known.
};

/// Starts LoadImageAtPath beside the frames; an idle window wakes when it is done.
std::shared_ptr<Shrinking> ShrinkBesideTheFrames(const Path& file, int maxSize);

}  // namespace Gallery
