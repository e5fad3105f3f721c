#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/database/DbTeams.h"
#include "model/database/EditorLimits.h"
#include "platform/Files.h"

/// The JSON form of a teams database, in which players exchange clubs and the game keeps its own. Team files come
/// from anywhere, so the reader trusts nothing in them.
namespace TeamFile {

/// The largest team file that is offered for import.
constexpr std::size_t MAX_BYTES = std::size_t{256} << 20;

/// What one text may ask of the reader, and so of everything that works on the clubs afterwards.
struct Limits {
    std::size_t fileBytes = 0;
    std::size_t clubs = 0;
    std::size_t playersPerClub = 0;
    std::size_t previousIDsPerClub = DbTeam::PREVIOUS_TEAM_IDS_MAX;  ///< The game keeps no more.
    std::size_t textBytesInClub = 0;  ///< Of each text of a club or of one of its players.
    std::size_t headerTextBytes = 0;  ///< Of each text about the file itself: its title, author, description …
    std::size_t memoryBytes = 0;      ///< That the records take, as far as the reader can tell.
};

/// The game's own database. The editor keeps it far below these (see EditorLimits.h), but a database of an older
/// version, whose picked logos were stored at full size, must still load and save.
inline constexpr Limits STORED_LIMITS{.fileBytes = std::size_t{1} << 30,
                                      .clubs = 100'000,
                                      .playersPerClub = 1000,
                                      .textBytesInClub = std::size_t{1} << 30,
                                      .headerTextBytes = std::size_t{1} << 30,
                                      .memoryBytes = std::size_t{1} << 30};

/// The memory that the records of the game's own database are meant to take at most. The game holds them whole, and
/// the applying of an import holds them beside the game itself (about 90 MB) and what the applying and its save take
/// on the way (up to about 50 MB), within 400 MB in all. A stored database may be larger, from an older version or
/// from another copy, and it is still read and saved; it only takes no import that would leave it beyond that.
inline constexpr std::size_t HELD_RECORDS_BYTES = std::size_t{256} << 20;

/// What an import may make of the game's own database: all that is stored, but for the room that the editor may fill
/// afterwards, and in memory what the game is meant to hold.
inline constexpr Limits IMPORT_RESULT_LIMITS{.fileBytes = STORED_LIMITS.fileBytes - EditorLimits::ROOM_BYTES,
                                             .clubs = STORED_LIMITS.clubs,
                                             .playersPerClub = STORED_LIMITS.playersPerClub,
                                             .textBytesInClub = STORED_LIMITS.textBytesInClub,
                                             .headerTextBytes = STORED_LIMITS.headerTextBytes,
                                             .memoryBytes = HELD_RECORDS_BYTES - EditorLimits::RECORDS_ROOM_BYTES};

/// A file that another player shared. Beyond anything the editor lets a player make and share, which the reader
/// checks when it is built; within these a file is read, compared and reviewed within the game's memory.
inline constexpr Limits SHARED_FILE_LIMITS{.fileBytes = MAX_BYTES,
                                           .clubs = 20'000,
                                           .playersPerClub = 100,
                                           .textBytesInClub = 256,
                                           .headerTextBytes = 16 << 10,
                                           .memoryBytes = std::size_t{160} << 20};

/// What a text of so many bytes takes in memory beside its string: nothing up to a length that the string holds
/// inside itself, else its bytes and an end.
constexpr std::size_t TextMemory(std::size_t bytes) {
    constexpr std::size_t SHORT_TEXT_BYTES = 15;
    return bytes > SHORT_TEXT_BYTES ? bytes + 1 : 0;
}

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A text that may be whole and sound, but asks for more than its limits allow.
struct TooLarge : Damaged {
    explicit TooLarge(const std::string& what, std::string textKey = "EDITOR_FILE_TOO_LARGE_TEXT")
        : Damaged(what), textKey(std::move(textKey)) {}

    std::string textKey;  ///< What tells the player which limit the file passes.
};

/// The reading was called off.
struct Stopped : std::runtime_error {
    Stopped() : runtime_error("Stopped") {}
};

/// Where the text lies in a file that holds more than the text.
struct Span {
    std::uintmax_t offset = 0;
    std::uintmax_t bytes = UINTMAX_MAX;
};

/// A fingerprint of a text that may come in pieces: equal texts give equal ones, however they are cut.
class Fingerprint {
public:
    void Add(std::string_view piece);
    std::uint64_t Value() const;

private:
    std::uint64_t hash = 0xCBF29CE484222325;
    std::uint64_t pending = 0;  ///< Bytes of an unfinished word, the first in the lowest.
    unsigned pendingBytes = 0;
    std::uint64_t length = 0;
};

/// Members that the text lacks keep their defaults, and unknown ones are passed over. Throws Damaged for anything but
/// one JSON object whose known members have the right type and range, and TooLarge for one beyond the limits.
DbTeams Read(std::string_view json, const Limits& limits = STORED_LIMITS);
/// The same, read from the file a piece at a time, so that only the records take memory. Throws Stopped soon after
/// `stop` is set.
DbTeams ReadFile(const Path& file, const Limits& limits, const std::atomic<bool>* stop = nullptr, Span span = {},
                 Fingerprint* fingerprint = nullptr);
/// Reads the file as ReadFile would and throws alike, but lets each club go once it is read: whether a file that was
/// just written would load.
void CheckFile(const Path& file, const Limits& limits, Span span = {});

/// Whether the club can go into a file of these limits: its squad, its former IDs and each of its texts.
bool FitsIn(const DbTeam& club, const Limits& limits);

/// What a database asks of the limits as a whole, counted as the reader counts it: so a database whose footprint the
/// limits admit, and whose clubs each fit in them, is read back.
struct Footprint {
    std::size_t clubs = 0;
    std::size_t textBytes = 0;    ///< Of its text in a file.
    std::size_t memoryBytes = 0;  ///< That its records take.

    Footprint& operator+=(const Footprint& other);
    /// Only of a footprint that was added before.
    Footprint& operator-=(const Footprint& other);
};
/// Of a club as one of the list, without the comma that joins it to the one before.
Footprint FootprintOf(const DbTeam& club);
/// Of the database without its clubs; each club then adds its own and a comma.
Footprint HeaderFootprint(const DbTeams& teams);
/// Of a former ID that a club takes over.
Footprint FootprintOfFormerID(std::string_view id);
/// Of a whole database.
Footprint FootprintOf(const DbTeams& teams);
/// Empty when the limits admit the footprint, else the key of the text that says which it passes. The text takes the
/// clubs or the megabytes that the footprint asks for as {0}, and the most as {1}.
std::string_view LimitPassed(const Footprint& footprint, const Limits& limits);
/// The numbers for the text of LimitPassed.
std::pair<std::size_t, std::size_t> PassedFigures(const Footprint& footprint, const Limits& limits);

/// The bytes of the club's text as Write writes it, counted without writing it.
std::size_t TextBytes(const DbTeam& club);
/// Of a list of bytes in the text, without its brackets.
std::size_t TextBytesOfBytes(std::span<const std::uint8_t> bytes);

std::string Write(const DbTeams& teams);
/// About as long as the text of the clubs will be, and never much shorter.
std::size_t ExpectedBytes(const DbTeams& teams);
/// The same text, handed on a piece at a time, so that a large database is never held twice.
void Write(const DbTeams& teams, const Files::Sink& sink);

/// The same text again, written a few clubs at a time for a caller that spreads it over frames: pieces of about a
/// megabyte go to the sink, and after each club, and within a logo after each piece of it, `enough` may end the call.
/// The writer keeps only the index of its club and how far into its logo it got, so the clubs may change between
/// calls; the text is then of neither state, which the caller can tell by its fingerprint.
class GradualWriter {
public:
    /// The club at an index, as it goes into the file.
    using Club = std::function<DbTeam(std::size_t index)>;

    explicit GradualWriter(const DbTeams& teams) : teams(&teams) { Begin(teams); }
    /// The header's members, with so many clubs given here in place of its own.
    GradualWriter(const DbTeams& header, std::size_t count, Club club) : count(count), club(std::move(club)) {
        Begin(header);
    }

    /// True once the whole text has gone to the sink.
    bool WriteSome(const Files::Sink& sink, const std::function<bool()>& enough);

private:
    void Begin(const DbTeams& header);
    std::size_t Count() const;
    /// The club being written; none when the clubs have changed so that it is gone.
    const DbTeam* Current() const;

    const DbTeams* teams = nullptr;  ///< Whose own clubs are written, as they are at each call.
    std::size_t count = 0;
    Club club;
    std::optional<DbTeam> current;      ///< Of `club`, while it is written.
    std::string pending;                ///< Written, not yet handed on.
    std::string after;                  ///< What follows the clubs; empty once handed on.
    std::size_t next = 0;               ///< The club being written, or the next one.
    std::optional<std::size_t> logoAt;  ///< While its logo is written: the bytes of it already written.
    std::string rest;                   ///< What follows its logo.
};

}  // namespace TeamFile
