#include <algorithm>
#include <charconv>
#include <utility>
#include <variant>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Enums.h"

namespace {

/// Far beyond any real file, but a few bytes of "{}," cannot ask for gigabytes.
template <class Element>
std::size_t MaxElements(const TeamFile::Limits&) {
    return 1000;
}
template <>
std::size_t MaxElements<DbTeam>(const TeamFile::Limits& limits) {
    return limits.clubs;
}
template <>
std::size_t MaxElements<DbPlayer>(const TeamFile::Limits& limits) {
    return limits.playersPerClub;
}
template <>
std::size_t MaxElements<std::uint8_t>(const TeamFile::Limits&) {
    return TeamFile::MAX_BYTES;
}

/// A text up to this length is kept inside its string and costs no memory of its own.
constexpr std::size_t SHORT_TEXT_BYTES = 15;

/// The place of a value that nobody wants: an unknown member, or anything inside one.
struct Ignored {};

/// Where a JSON value is to be put.
using Slot = std::variant<Ignored*, bool*, int*, std::uint8_t*, float*, std::string*, PlayerPosition*, PlayerBehaviour*,
                          Color*, DbPlayer*, DbTeam*, DbTeams*, std::vector<std::uint8_t>*, std::vector<std::string>*,
                          std::vector<DbPlayer>*, std::vector<DbTeam>*>;

template <class T>
concept Record =
    std::same_as<T, Color> || std::same_as<T, DbPlayer> || std::same_as<T, DbTeam> || std::same_as<T, DbTeams>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// Hands the parser the text that is still unread, so that the filler can take a stretch of it ahead of the parser.
struct SharedCursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    char operator*() const { return unread->front(); }
    SharedCursor& operator++() {
        unread->remove_prefix(1);
        return *this;
    }
    /// The parser only ever compares with the end.
    bool operator==(const SharedCursor&) const { return unread->empty(); }

    std::string_view* unread;
};

/// Takes the "137,80,78," that make up most of a file with logos, far faster than the parser would. The last
/// number, and whatever follows anything unusual, are left to the parser.
void TakePlainBytes(std::string_view& unread, std::vector<std::uint8_t>& bytes) {
    const char* next = unread.data();
    const char* const end = next + unread.size();
    for (std::uint8_t byte = 0;; bytes.push_back(byte)) {
        const auto [after, error] = std::from_chars(next, end, byte);
        const bool isPlain = error == std::errc() && (*next != '0' || after == next + 1);
        if (!isPlain || end - after < 2 || after[0] != ',' || after[1] < '0' || after[1] > '9') {
            break;
        }
        next = after + 1;
    }
    unread.remove_prefix(next - unread.data());
}

/// Fills the records straight from the parser's events. A tree of JSON values would take several times as long, and
/// sixteen bytes for each byte of a logo.
class RecordFiller final : public nlohmann::json::json_sax_t {
    template <class Element>
    void SpendOnGrowth(const std::vector<Element>& list, std::size_t oldCapacity) {
        if (list.capacity() > oldCapacity) {
            Spend((list.capacity() - oldCapacity) * sizeof(Element));
        }
    }

    void Spend(std::size_t bytes) {
        spent += bytes;
        if (spent > limits.memoryBytes) {
            throw TeamFile::TooLarge(fmt::format("The records would take more than {} MB", limits.memoryBytes >> 20));
        }
    }

public:
    RecordFiller(DbTeams& teams, std::string_view& unread, const TeamFile::Limits& limits)
        : unread(unread), limits(limits), member(&teams) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override {
        const bool isAboutTheFile = !open.empty() && std::holds_alternative<DbTeams*>(open.back());
        if (value.size() > (isAboutTheFile ? limits.headerTextBytes : limits.textBytesInClub)) {
            throw TeamFile::TooLarge(fmt::format("A text of {} bytes in or after {}", value.size(), memberName));
        }
        if (value.size() > SHORT_TEXT_BYTES) {
            Spend(value.size() + 1);
        }
        return Put(std::string_view(value));
    }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        return Open([]<class T>(T*) { return Record<T>; });
    }

    bool start_array(std::size_t) override {
        return Open([&]<class T>(T* target) {
            if constexpr (List<T>) {
                target->clear();
            }
            if constexpr (std::same_as<T, std::vector<std::uint8_t>>) {
                const std::size_t capacity = target->capacity();
                TakePlainBytes(unread, *target);
                SpendOnGrowth(*target, capacity);
            }
            return List<T>;
        });
    }

    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        member = &ignored;
        const auto offer = [&](std::string_view fieldName, auto& field) {
            if (fieldName == name) {
                member = &field;
                memberName = fieldName;
            }
        };
        std::visit(
            [&]<class T>(T* container) {
                if constexpr (Record<T>) {
                    container->Serialize(offer);
                }
            },
            open.back());
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        throw TeamFile::Damaged(error.what());
    }

    std::string_view memberName = "the file";  ///< The known member that was met last.

private:
    /// A new element when a list is open, else the member whose name came last.
    Slot NextSlot() {
        if (open.empty()) {
            return member;
        }
        return std::visit(
            [this]<class T>(T* container) -> Slot {
                if constexpr (List<T>) {
                    using Element = typename T::value_type;
                    if (container->size() >= MaxElements<Element>(limits)) {
                        if constexpr (std::same_as<Element, DbTeam> || std::same_as<Element, DbPlayer>) {
                            throw TeamFile::TooLarge(
                                fmt::format("More than {} records in {}", container->size(), memberName));
                        }
                        throw TeamFile::Damaged("A list is too long");
                    }
                    const std::size_t capacity = container->capacity();
                    Element* element = &container->emplace_back();
                    SpendOnGrowth(*container, capacity);
                    return element;
                }
                return member;
            },
            open.back());
    }

    template <class Value>
    bool Put(Value value) {
        return std::visit([value](auto* target) { return Assign(*target, value); }, NextSlot());
    }

    template <class T, class Value>
    static bool Assign(T& target, Value value) {
        constexpr bool isWhole = std::integral<Value> && !std::same_as<Value, bool>;
        if constexpr (std::same_as<T, Value> ||
                      (std::same_as<T, std::string> && std::same_as<Value, std::string_view>)) {
            target = value;
            return true;
        } else if constexpr (std::same_as<T, float> && (isWhole || std::floating_point<Value>)) {
            target = static_cast<float>(std::clamp<Value>(value, 0, 1));  // Only colour channels are fractions.
            return true;
        } else if constexpr (std::is_enum_v<T> && isWhole) {
            target = static_cast<T>(value);
            return std::in_range<std::underlying_type_t<T>>(value) && IsEnumValue(target);
        } else if constexpr (std::integral<T> && !std::same_as<T, bool> && isWhole) {
            target = static_cast<T>(value);
            return std::in_range<T>(value);
        } else {
            return std::same_as<T, Ignored>;
        }
    }

    bool Open(auto fits) {
        open.push_back(NextSlot());
        return open.size() <= MAX_DEPTH &&
               (std::holds_alternative<Ignored*>(open.back()) || std::visit(fits, open.back()));
    }

    bool Close() {
        open.pop_back();
        member = &ignored;
        return true;
    }

    static constexpr std::size_t MAX_DEPTH = 64;

    std::string_view& unread;
    const TeamFile::Limits& limits;
    std::size_t spent = 0;  ///< Bytes of memory that the records take so far.
    Ignored ignored;
    Slot member;
    std::vector<Slot> open;  ///< The objects and arrays that have begun, outermost first.
};

}  // namespace

DbTeams TeamFile::Read(std::string_view json, const Limits& limits) {
    if (json.size() > MAX_BYTES) {
        throw TooLarge("The file is too large");
    }
    DbTeams teams;
    RecordFiller filler(teams, json, limits);
    if (!nlohmann::json::sax_parse(SharedCursor{&json}, SharedCursor{&json}, &filler)) {
        throw Damaged(fmt::format("A value of the wrong type or out of range in or after {}", filler.memberName));
    }
    return teams;
}
