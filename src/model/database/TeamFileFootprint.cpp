// What a database asks of the limits that it is read back under: the same text that the writer writes and the memory
// that the reader counts, element by element, so that what the footprint admits is what the reader takes.

#include <concepts>
#include <type_traits>

#include "model/database/TeamFile.h"

namespace {

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;
/// The text around a former ID: its quotes and the comma before it.
constexpr std::size_t FORMER_ID_FRAME_BYTES = 3;
/// At most, of a byte of a text: a control character is written as a six-character escape.
constexpr std::size_t LONGEST_ESCAPE = 6;

/// The memory of a record's members, as the reader counts it: each element of a list, and each text beyond what its
/// string holds inside itself. Records within records count as part of them.
struct MemoryCount {
    template <class T>
    void operator()(std::string_view, T& field) {
        Add(field);
    }

    void Add(std::string& text) { bytes += TeamFile::TextMemory(text.size()); }
    void Add(SharedBytes& list) { bytes += list.size() * sizeof(std::uint8_t); }
    template <class T>
    void Add(std::vector<T>& list) {
        if constexpr (!std::same_as<T, DbTeam>) {  // The clubs count one by one.
            for (T& element : list) {
                bytes += sizeof(T);
                Add(element);
            }
        }
    }
    template <class T>
    void Add(T& value) {
        if constexpr (std::is_class_v<T>) {
            value.Serialize(*this);
        }
    }

    std::size_t bytes = 0;
};

}  // namespace

TeamFile::Footprint& TeamFile::Footprint::operator+=(const Footprint& other) {
    clubs += other.clubs;
    textBytes += other.textBytes;
    memoryBytes += other.memoryBytes;
    return *this;
}

TeamFile::Footprint& TeamFile::Footprint::operator-=(const Footprint& other) {
    clubs -= other.clubs;
    textBytes -= other.textBytes;
    memoryBytes -= other.memoryBytes;
    return *this;
}

TeamFile::Footprint TeamFile::FootprintOf(const DbTeam& club) {
    MemoryCount memory;
    memory.Add(const_cast<DbTeam&>(club));  // Serialize serves reading too; this archive changes nothing.
    return {.clubs = 1, .textBytes = TextBytes(club), .memoryBytes = sizeof(DbTeam) + memory.bytes};
}

TeamFile::Footprint TeamFile::HeaderFootprint(const DbTeams& teams) {
    std::size_t textBytes = 0;
    GradualWriter header(teams, 0, {});
    header.WriteSome([&textBytes](std::string_view piece) { textBytes += piece.size(); }, [] { return false; });
    MemoryCount memory;
    memory.Add(const_cast<DbTeams&>(teams));
    return {.textBytes = textBytes, .memoryBytes = memory.bytes};
}

TeamFile::Footprint TeamFile::FootprintOfFormerID(std::string_view id) {
    std::size_t textBytes = FORMER_ID_FRAME_BYTES;
    for (const char c : id) {
        const auto byte = static_cast<unsigned char>(c);
        // A byte of a broken character may come out as a replacement of three bytes.
        textBytes += byte < ' ' ? LONGEST_ESCAPE : byte == '"' || byte == '\\' ? 2 : byte >= 0x80 ? 3 : 1;
    }
    return {.textBytes = textBytes, .memoryBytes = sizeof(std::string) + TextMemory(id.size())};
}

TeamFile::Footprint TeamFile::FootprintOf(const DbTeams& teams) {
    Footprint footprint = HeaderFootprint(teams);
    for (const DbTeam& club : teams.AllTeams) {
        footprint += FootprintOf(club);
    }
    footprint.textBytes += teams.AllTeams.empty() ? 0 : teams.AllTeams.size() - 1;
    return footprint;
}

std::string_view TeamFile::LimitPassed(const Footprint& footprint, const Limits& limits) {
    if (footprint.clubs > limits.clubs) {
        return "DATABASE_TOO_MANY_CLUBS";
    }
    if (footprint.textBytes > limits.fileBytes) {
        return "DATABASE_TOO_MUCH_TEXT";
    }
    if (footprint.memoryBytes > limits.memoryBytes) {
        return "DATABASE_TOO_MUCH_MEMORY";
    }
    return {};
}

std::pair<std::size_t, std::size_t> TeamFile::PassedFigures(const Footprint& footprint, const Limits& limits) {
    const auto megabytes = [](std::size_t bytes) { return (bytes + MEGABYTE - 1) / MEGABYTE; };
    if (footprint.clubs > limits.clubs) {
        return {footprint.clubs, limits.clubs};
    }
    if (footprint.textBytes > limits.fileBytes) {
        return {megabytes(footprint.textBytes), limits.fileBytes / MEGABYTE};
    }
    return {megabytes(footprint.memoryBytes), limits.memoryBytes / MEGABYTE};
}
