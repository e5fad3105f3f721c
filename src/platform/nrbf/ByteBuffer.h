#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace Nrbf {

/// Bytes that grow at the end. A save appends millions of single numbers, which this does without a call.
class ByteBuffer {
public:
    std::size_t Size() const { return size; }
    std::string_view View() const { return {bytes.get(), size}; }

    void Append(const void* source, std::size_t count) {
        if (size + count >= capacity) {
            Grow(size + count + 1);
        }
        std::memcpy(bytes.get() + size, source, count);
        size += count;
    }

    template <class T>
    void Overwrite(std::size_t offset, T value) {
        std::memcpy(bytes.get() + offset, &value, sizeof value);
    }

private:
    /// Room that is never written to costs nothing; copying does.
    static constexpr std::size_t GROWTH_FACTOR = 8;

    void Grow(std::size_t needed) {
        capacity = needed * GROWTH_FACTOR;
        auto larger = std::make_unique_for_overwrite<char[]>(capacity);
        std::copy_n(bytes.get(), size, larger.get());
        bytes = std::move(larger);
    }

    std::unique_ptr<char[]> bytes;
    std::size_t size = 0;
    std::size_t capacity = 0;
};

}  // namespace Nrbf
