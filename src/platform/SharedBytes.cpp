/*
 * Implements copy-on-write: copies point to one buffer, and each changing method goes through Own,
 * which makes sure that no other copy sees the change. A buffer carries its serial and what a
 * decoder learnt, so both must be renewed whenever its bytes may change.
 */
#include "platform/SharedBytes.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::uint64_t NextSerial() {
    // Counts from 1, which leaves 0 for copies without a buffer.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

SharedBytes::Buffer::Buffer(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)), serial(NextSerial()) {}

SharedBytes::SharedBytes(std::vector<std::uint8_t> bytes) {
    if (!bytes.empty()) {
        buffer = std::make_shared<Buffer>(std::move(bytes));
    }
}

std::uint8_t SharedBytes::at(std::size_t index) const {
    if (index >= size()) {
        throw std::out_of_range("SharedBytes::at");
    }
    return buffer->bytes[index];
}

void SharedBytes::push_back(std::uint8_t byte) {
    Own().push_back(byte);
}

void SharedBytes::pop_back() {
    Own().pop_back();
}

void SharedBytes::resize(std::size_t count, std::uint8_t value) {
    Own().resize(count, value);
}

bool SharedBytes::operator==(const SharedBytes& other) const {
    // Copies of one buffer are equal without reading a byte.
    return buffer == other.buffer || std::ranges::equal(*this, other);
}

std::optional<bool> SharedBytes::Decodes() const {
    const signed char decodes = buffer ? buffer->decodes.load() : UNKNOWN;
    return decodes == UNKNOWN ? std::nullopt : std::optional<bool>(decodes != 0);
}

// Const because it changes the shared buffer and not this copy's pointer; every copy sees the
// answer.
void SharedBytes::LearnDecodes(bool decodes) const {
    if (buffer) {
        buffer->decodes = decodes ? 1 : 0;
    }
}

std::vector<std::uint8_t>& SharedBytes::Own() {
    if (!buffer) {
        buffer = std::make_shared<Buffer>(std::vector<std::uint8_t>());
    } else if (buffer.use_count() > 1) {
        // The constructor gives the new buffer a fresh serial and an unknown decoding state; the
        // other copies keep the old buffer.
        buffer = std::make_shared<Buffer>(buffer->bytes);
    } else {
        // Changed in place, so anything remembered under the old serial must no longer match.
        buffer->serial = NextSerial();
        buffer->decodes = UNKNOWN;
    }
    return buffer->bytes;
}
