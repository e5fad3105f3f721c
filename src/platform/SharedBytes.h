#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

/// The bytes of an image file that a club, its pictures and the threads that draw them hold at once, and that may be
/// a logo of many megabytes: copies share one buffer and cost what a pointer does, so that showing or copying a club
/// never copies its logo. A change gives the changed copy a buffer of its own, unless no other copy shares it. What a
/// decoder learns of the bytes is kept with the buffer, for every copy, so that the frame can ask without reading them.
class SharedBytes {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using const_iterator = const std::uint8_t*;
    using iterator = const_iterator;

    SharedBytes() = default;
    SharedBytes(std::vector<std::uint8_t> bytes);  // NOLINT(google-explicit-constructor): it takes them over.
    SharedBytes(std::initializer_list<std::uint8_t> bytes) : SharedBytes(std::vector<std::uint8_t>(bytes)) {}
    template <std::input_iterator Iterator>
    SharedBytes(Iterator first, Iterator last) : SharedBytes(std::vector<std::uint8_t>(first, last)) {}

    std::size_t size() const { return buffer ? buffer->bytes.size() : 0; }
    bool empty() const { return size() == 0; }
    const std::uint8_t* data() const { return buffer ? buffer->bytes.data() : nullptr; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    std::uint8_t operator[](std::size_t index) const { return buffer->bytes[index]; }
    std::uint8_t at(std::size_t index) const;
    /// Bytes that the buffer takes.
    std::size_t capacity() const { return buffer ? buffer->bytes.capacity() : 0; }
    std::string_view View() const { return {reinterpret_cast<const char*>(data()), size()}; }

    template <std::input_iterator Iterator>
    void assign(Iterator first, Iterator last) {
        *this = SharedBytes(first, last);
    }
    void assign(std::size_t count, std::uint8_t value) { *this = SharedBytes(std::vector<std::uint8_t>(count, value)); }
    void clear() { buffer.reset(); }
    /// These copy the bytes unless no other copy shares them.
    void push_back(std::uint8_t byte);
    void pop_back();
    void resize(std::size_t count, std::uint8_t value = 0);

    /// The same bytes, whether in one buffer or two.
    bool operator==(const SharedBytes& other) const;
    /// Tells the buffer apart from every other that the run has made, also from this one before a change; 0 for no
    /// bytes.
    std::uint64_t Serial() const { return buffer ? buffer->serial : 0; }
    /// Whether another copy shares the buffer.
    bool HasOtherCopies() const { return buffer && buffer.use_count() > 1; }

    /// Whether the bytes decode as an image, once a decoder has said so. Safe on any thread.
    std::optional<bool> Decodes() const;
    void LearnDecodes(bool decodes) const;

private:
    struct Buffer {
        explicit Buffer(std::vector<std::uint8_t> bytes);

        std::vector<std::uint8_t> bytes;  ///< Changed only while no other copy shares the buffer.
        std::uint64_t serial;
        std::atomic<signed char> decodes = UNKNOWN;
    };
    static constexpr signed char UNKNOWN = -1;

    /// The bytes to change in place: this copy's alone, and forgotten by what was learnt of them.
    std::vector<std::uint8_t>& Own();

    std::shared_ptr<Buffer> buffer;  ///< None for no bytes.
};
