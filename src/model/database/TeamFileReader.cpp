#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <variant>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "model/GameConstants.h"
#include "model/database/DbTeams.h"
#include "model/database/EditorLimits.h"
#include "model/database/TeamFile.h"
#include "platform/Enums.h"
#include "platform/Memory.h"

namespace {

/// What the editor lets a player make, in memory and in a file, must be read wherever it is shared. A club at the
/// editor's limits has every name at its longest in characters of three bytes, a full squad and, through years of
/// imports, a few IDs it had before; in a file each club and player adds member names and numbers, and each byte of a
/// logo up to four characters.
constexpr std::size_t TextBytes(int characters) {
    return 3 * static_cast<std::size_t>(characters) + 1;
}
constexpr std::size_t GUID_BYTES = 37;
constexpr std::size_t PREVIOUS_IDS_OF_A_CLUB = 16;
constexpr std::size_t CLUB_NAMES_BYTES = TextBytes(TEAM_SHORT_NAME_LENGTH_MAX) + TextBytes(TEAM_FULL_NAME_LENGTH_MAX) +
                                         TextBytes(COACH_NAME_LENGTH_MAX) + GUID_BYTES;
constexpr std::size_t EDITOR_CLUB_MEMORY =
    sizeof(DbTeam) + CLUB_NAMES_BYTES + PREVIOUS_IDS_OF_A_CLUB * (sizeof(std::string) + GUID_BYTES) +
    EditorLimits::PLAYERS_MAX * (sizeof(DbPlayer) + TextBytes(PLAYER_NAME_LENGTH_MAX));
constexpr std::size_t CLUB_MEMBERS_BYTES = 600;
constexpr std::size_t PLAYER_MEMBERS_BYTES = 96;
constexpr std::size_t EDITOR_CLUB_TEXT =
    CLUB_MEMBERS_BYTES + CLUB_NAMES_BYTES + PREVIOUS_IDS_OF_A_CLUB * GUID_BYTES +
    EditorLimits::PLAYERS_MAX * (PLAYER_MEMBERS_BYTES + TextBytes(PLAYER_NAME_LENGTH_MAX));
constexpr std::size_t LOGO_CHARACTERS_PER_BYTE = 4;
constexpr TeamFile::Limits SHARED = TeamFile::SHARED_FILE_LIMITS;
static_assert(EditorLimits::TEAMS_MAX <= SHARED.clubs && EditorLimits::PLAYERS_MAX <= SHARED.playersPerClub &&
              TextBytes(COACH_NAME_LENGTH_MAX) <= SHARED.textBytesInClub);
static_assert(EditorLimits::TEAMS_MAX * EDITOR_CLUB_MEMORY + EditorLimits::LOGO_BYTES_MAX <= SHARED.memoryBytes);
static_assert(EditorLimits::TEAMS_MAX * EDITOR_CLUB_TEXT + LOGO_CHARACTERS_PER_BYTE * EditorLimits::LOGO_BYTES_MAX <=
              SHARED.fileBytes);
// And a whole shared file goes into a database of the built-in clubs.
static_assert(SHARED.memoryBytes + (std::size_t{16} << 20) <= TeamFile::IMPORT_RESULT_LIMITS.memoryBytes);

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
std::size_t MaxElements<std::string>(const TeamFile::Limits& limits) {
    return limits.previousIDsPerClub;
}
template <>
std::size_t MaxElements<std::uint8_t>(const TeamFile::Limits& limits) {
    return limits.fileBytes;
}

/// The longest text that takes no memory of its own.
constexpr std::size_t FREE_TEXT_BYTES = [] {
    std::size_t bytes = 0;
    while (TeamFile::TextMemory(bytes + 1) == 0) {
        ++bytes;
    }
    return bytes;
}();

/// The place of a value that nobody wants: an unknown member, or anything inside one.
struct Ignored {};

/// Where a JSON value is to be put.
using Slot = std::variant<Ignored*, bool*, int*, std::uint8_t*, float*, std::string*, PlayerPosition*, PlayerBehaviour*,
                          Color*, DbPlayer*, DbTeam*, DbTeams*, SharedBytes*, std::vector<std::string>*,
                          std::vector<DbPlayer>*, std::vector<DbTeam>*>;

template <class T>
concept Record =
    std::same_as<T, Color> || std::same_as<T, DbPlayer> || std::same_as<T, DbTeam> || std::same_as<T, DbTeams>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// Far longer than any number the records hold. The parser keeps a number whole before it says what it is.
constexpr std::size_t MAX_NUMBER_CHARACTERS = 64;
/// Of what comes between two texts or numbers, which the parser also keeps whole: blanks are passed over, and
/// brackets, commas and words such as `null` are never many in a row.
constexpr std::size_t MAX_CHARACTERS_BETWEEN_VALUES = 64 << 10;
/// How much of a file is read at a time.
constexpr std::size_t PIECE_BYTES = std::size_t{1} << 20;

/// The text that the parser has still to read: all of it, or the rest of the piece of a file that is in memory. It
/// also keeps what the parser would otherwise hold whole before any record sees it within bounds: a text, a member
/// name or a number may be no longer than the limits allow of any text, a run of blanks is handed on as one, and a
/// file is no longer than its limit.
///
/// The parser takes a character at a time, and what it takes is looked at ahead of it, a stretch at a time: the
/// parser then passes only a pointer along, and stops at the end of the stretch, where a limit was passed or a run of
/// blanks begins. So the parser meets each refusal at the very character where it did when every character was looked
/// at as it was taken, and sees the same characters.
class Source {
public:
    Source(std::string_view whole, const TeamFile::Limits& limits) : limits(limits) {
        if (whole.size() > limits.fileBytes) {
            throw TeamFile::TooLarge(fmt::format("The file is larger than {} MB", limits.fileBytes >> 20),
                                     "EDITOR_FILE_OVER_SIZE_TEXT");
        }
        Begin(whole);
        Look();
    }
    Source(std::istream& file, const TeamFile::Limits& limits, const std::atomic<bool>* stop, std::uintmax_t bytes,
           TeamFile::Fingerprint* fingerprint)
        : limits(limits), file(&file), stop(stop), unreadInFile(bytes), fingerprint(fingerprint) {}

    bool AtEnd() { return next == end && !NextPiece(); }

    char Next() const { return *next; }

    void Advance() {
        if (++next == looked) {
            Attend();
        }
    }

    /// The character that the parser took last.
    char Last() const { return next != begin ? next[-1] : lastOfPieceBefore; }

    std::string_view Unread() const { return {next, static_cast<std::size_t>(end - next)}; }

    /// Someone took the text up to `to` for the parser: the plain bytes of a logo, digits each followed by a comma
    /// from the one that the parser took last. Such bytes pass no limit and begin no run of blanks, and what is looked
    /// at after them is as it would be had the parser taken them.
    void TakenUpTo(const char* to) {
        next = to;
        if (next > looked) {
            state = State{.sinceValue = 1};
            looked = next;
            passed = Passed::Nothing;
            isBeforeBlanks = false;
        }
        if (next == looked) {
            Attend();
        }
    }

private:
    /// What the characters so far make of the one that comes next.
    struct State {
        bool isInText = false;
        bool isEscaped = false;
        std::size_t run = 0;         ///< Characters of the text or the number that is being read, else 0.
        std::size_t sinceValue = 0;  ///< Characters since the last text or number began.
    };
    enum class Passed { Nothing, Text, Number, Between };

    static bool IsBlank(char c) { return KindOf(c) == Kind::Blank; }

    /// A text is at most its limit in bytes once read, and each of those bytes may be written as a six-character
    /// escape.
    static std::size_t MaxTextCharacters(const TeamFile::Limits& limits) {
        return 6 * std::max(limits.textBytesInClub, limits.headerTextBytes) + 1;
    }

    /// Characters looked at ahead of the parser at a time: few enough that a stretch that someone else takes for the
    /// parser costs little, many enough that the parser seldom stops.
    static constexpr std::ptrdiff_t STRETCH = 4096;

    /// What a character is to the looking: the one that follows a blank outside a text decides whether a run of
    /// blanks begins, and outside a text the one that follows a digit whether it is part of a number.
    enum class Kind : std::uint8_t { Other, Quote, Backslash, Digit, NumberPart, Blank };
    static constexpr std::array<Kind, 256> KINDS = [] {
        std::array<Kind, 256> kinds{};
        kinds['"'] = Kind::Quote;
        kinds['\\'] = Kind::Backslash;
        for (const char c : std::string_view("0123456789-")) {
            kinds[static_cast<unsigned char>(c)] = Kind::Digit;
        }
        for (const char c : std::string_view("+.eE")) {
            kinds[static_cast<unsigned char>(c)] = Kind::NumberPart;
        }
        for (const char c : std::string_view(" \n\r\t")) {
            kinds[static_cast<unsigned char>(c)] = Kind::Blank;
        }
        return kinds;
    }();
    static Kind KindOf(char c) { return KINDS[static_cast<unsigned char>(c)]; }

    /// The first quote or backslash from `from` on, else `to`, many characters at a time, as texts are mostly several
    /// characters long. In a word of eight, a byte is flagged when it is one of the two; only bytes after the first
    /// such byte can be flagged wrongly, so the first flag is always right.
    static const char* EndOfPlainText(const char* from, const char* to) {
#if defined(__SSE2__)
        // Sixteen at a time where the processor compares so many at once.
        for (; to - from >= 16; from += 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const int found = _mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8('"')), _mm_cmpeq_epi8(block, _mm_set1_epi8('\\'))));
            if (found != 0) {
                return from + std::countr_zero(static_cast<unsigned>(found));
            }
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            constexpr std::uint64_t ONES = 0x0101010101010101;
            constexpr std::uint64_t HIGHS = 0x8080808080808080;
            for (; to - from >= 8; from += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, from, sizeof word);
                const std::uint64_t quotes = word ^ (ONES * '"');
                const std::uint64_t backslashes = word ^ (ONES * '\\');
                const std::uint64_t found =
                    (((quotes - ONES) & ~quotes) | ((backslashes - ONES) & ~backslashes)) & HIGHS;
                if (found != 0) {
                    return from + std::countr_zero(found) / 8;
                }
            }
        }
        while (from < to && *from != '"' && *from != '\\') {
            ++from;
        }
        return from;
    }

    /// Looks at the characters from `looked` on, up to the end of a stretch, or to just after one where a limit is
    /// passed or a run of blanks begins. Works on copies of the state, which the compiler keeps in registers.
    void Look() {
        const char* at = looked;
        const char* const stretchEnd = end - at > STRETCH ? at + STRETCH : end;
        auto [isInText, isEscaped, run, sinceValue] = state;
        Passed pass = Passed::Nothing;
        bool beginsBlanks = false;
        [&] {
            while (at < stretchEnd) {
                if (isInText) {
                    // Up to a quote that ends the text or a backslash that escapes the next character, each of
                    // which counts, as the escaped one does.
                    const char* const from = at;
                    const std::size_t runBefore = run;
                    if (isEscaped) {
                        isEscaped = false;
                        ++at;
                    } else {
                        at = EndOfPlainText(at, stretchEnd);
                        if (at != stretchEnd) {
                            isInText = *at++ != '"';
                            isEscaped = isInText;
                        }
                    }
                    run += at - from;
                    if (run > maxTextCharacters) {
                        at = from + (maxTextCharacters - runBefore) + 1;
                        pass = Passed::Text;
                        return;
                    }
                    if (isInText) {
                        continue;
                    }
                    // Most often a colon or a comma comes between two texts, as between a member name and its
                    // value: the text ended, and the next begins.
                    if (stretchEnd - at >= 2 && at[1] == '"' && KindOf(at[0]) == Kind::Other) {
                        at += 2;
                        isInText = true;
                        run = 0;
                        sinceValue = 0;
                        continue;
                    }
                }
                // Between texts: mostly a colon or a comma, and short numbers.
                for (;;) {
                    if (at == stretchEnd) {
                        return;
                    }
                    const Kind kind = KindOf(*at++);
                    if (kind == Kind::Other) [[likely]] {
                        run = 0;
                        if (++sinceValue > MAX_CHARACTERS_BETWEEN_VALUES) [[unlikely]] {
                            pass = Passed::Between;
                            return;
                        }
                        continue;
                    }
                    if (kind == Kind::Quote) {
                        break;
                    }
                    if (kind == Kind::Digit || (kind == Kind::NumberPart && run > 0)) {
                        sinceValue = 0;
                        if (++run > MAX_NUMBER_CHARACTERS) [[unlikely]] {
                            pass = Passed::Number;
                            return;
                        }
                        continue;
                    }
                    // A blank, a backslash, or a letter of "true" or "false". The blanks that follow are passed over
                    // once the parser has taken this one; at the end of the piece that takes the next one.
                    run = 0;
                    beginsBlanks = kind == Kind::Blank && (at == end || KindOf(*at) == Kind::Blank);
                    if (++sinceValue > MAX_CHARACTERS_BETWEEN_VALUES) {
                        pass = Passed::Between;
                    }
                    if (beginsBlanks || pass != Passed::Nothing) {
                        return;
                    }
                }
                isInText = true;
                run = 0;
                sinceValue = 0;
            }
        }();
        state = {isInText, isEscaped, run, sinceValue};
        looked = at;
        passed = pass;
        isBeforeBlanks = beginsBlanks;
    }

    /// The parser has taken every character looked at.
    void Attend() {
        if (isBeforeBlanks) {
            isBeforeBlanks = false;
            while ((next != end || ReadPiece()) && IsBlank(*next)) {
                ++next;
            }
            looked = next;
        }
        switch (passed) {
            case Passed::Nothing:
                break;
            case Passed::Text:
                throw TeamFile::TooLarge(fmt::format("A text of more than {} bytes", maxTextCharacters));
            case Passed::Number:
                throw TeamFile::Damaged("A number of too many digits");
            case Passed::Between:
                throw TeamFile::Damaged("Too much between two values");
        }
        Look();
    }

    void Begin(std::string_view text) {
        begin = text.data();
        next = begin;
        end = begin + text.size();
        looked = next;
    }

    bool NextPiece() {
        if (!ReadPiece()) {
            return false;
        }
        Look();
        return true;
    }

    bool ReadPiece() {
        if (!file) {
            return false;
        }
        if (stop && stop->load(std::memory_order_relaxed)) {
            throw TeamFile::Stopped();
        }
        if (end != begin) {
            lastOfPieceBefore = end[-1];  // Before the piece is read over it.
        }
        if (!buffer) {
            buffer = std::make_unique_for_overwrite<char[]>(PIECE_BYTES);  // Read over at once, so never cleared.
        }
        file->read(buffer.get(), static_cast<std::streamsize>(std::min<std::uintmax_t>(PIECE_BYTES, unreadInFile)));
        const std::string_view piece(buffer.get(), static_cast<std::size_t>(file->gcount()));
        read += piece.size();
        unreadInFile -= piece.size();
        if (fingerprint) {
            fingerprint->Add(piece);
        }
        if (read > limits.fileBytes) {
            throw TeamFile::TooLarge(fmt::format("The file is larger than {} MB", limits.fileBytes >> 20),
                                     "EDITOR_FILE_OVER_SIZE_TEXT");
        }
        Begin(piece);
        return !piece.empty();
    }

    const TeamFile::Limits& limits;
    const std::size_t maxTextCharacters = MaxTextCharacters(limits);
    std::istream* file = nullptr;
    const std::atomic<bool>* stop = nullptr;
    std::unique_ptr<char[]> buffer;  ///< Of a piece of the file.
    std::size_t read = 0;            ///< Bytes of the file so far.
    std::uintmax_t unreadInFile = 0;
    TeamFile::Fingerprint* fingerprint = nullptr;
    const char* begin = nullptr;  ///< Of the text in memory.
    const char* next = nullptr;   ///< What the parser takes next.
    const char* end = nullptr;
    const char* looked = nullptr;  ///< Up to where the characters have been looked at; `state` is of this one.
    char lastOfPieceBefore = 0;
    State state;
    bool isBeforeBlanks = false;      ///< The character before `looked` is a blank that more follow.
    Passed passed = Passed::Nothing;  ///< By the character before `looked`.
};

/// Hands the parser the text of a source, so that the filler can take a stretch of it ahead of the parser.
struct SharedCursor {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    char operator*() const { return source->Next(); }
    SharedCursor& operator++() {
        source->Advance();
        return *this;
    }
    /// The parser only ever compares with the end.
    bool operator==(const SharedCursor&) const { return source->AtEnd(); }

    Source* source;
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
    void Spend(std::size_t bytes) {
        spent += bytes;
        if (spent > limits.memoryBytes) {
            throw TeamFile::TooLarge(fmt::format("The records would take more than {} MB", limits.memoryBytes >> 20),
                                     "EDITOR_FILE_TOO_MUCH_TEXT");
        }
    }

public:
    RecordFiller(DbTeams& teams, Source& source, const TeamFile::Limits& limits, bool keepsClubs)
        : teams(teams), source(source), limits(limits), keepsClubs(keepsClubs), member(&teams) {}

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        const bool isPut = Put(value);
        // Within a logo the parser has taken the comma after the number: the next ones may be taken at once.
        if (open.empty() || source.Last() != ',') {
            return isPut;
        }
        if (std::holds_alternative<SharedBytes*>(open.back())) {
            TakeBytes();
        }
        return isPut;
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override {
        // Most texts are short enough to pass every limit and to take no memory of their own.
        if (value.size() > shortestOfConcern) [[unlikely]] {
            const bool isAboutTheFile = !open.empty() && std::holds_alternative<DbTeams*>(open.back());
            if (value.size() > (isAboutTheFile ? limits.headerTextBytes : limits.textBytesInClub)) {
                throw TeamFile::TooLarge(fmt::format("A text of {} bytes in or after {}", value.size(), memberName));
            }
            Spend(TeamFile::TextMemory(value.size()));
        }
        return Put(std::string_view(value));
    }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override {
        return Open([]<class T>(T*) { return Record<T>; });
    }

    bool start_array(std::size_t) override {
        const bool isOpen = Open([&]<class T>(T* target) {
            if constexpr (List<T>) {
                target->clear();
            }
            if constexpr (std::same_as<T, std::vector<DbTeam>>) {
                clubsLetGo = 0;  // A list given again takes the place of the first, as it does when it is loaded.
                if (keepsClubs) {
                    target->reserve(ClubsAnnounced());
                }
            }
            if constexpr (std::same_as<T, SharedBytes>) {
                target->clear();
                lastBytes.clear();
                bytesBefore.clear();
                bytesBeforeCount = 0;
                TakeBytes();
            }
            return List<T> || std::same_as<T, SharedBytes>;
        });
        if (isOpen) {
            Gather();
        }
        return isOpen;
    }

    bool end_object() override {
        const bool isClubLetGo = !keepsClubs && std::holds_alternative<DbTeam*>(open.back());
        const bool isClosed = Close();
        // The club leaves its list, which then never holds more than one: a list of empty records as long as the
        // database would take a third of its memory again. What the club took stays counted, and so does the club
        // in the limit on their number, as they would when the file is loaded.
        if (isClubLetGo) {
            std::get<std::vector<DbTeam>*>(open.back())->pop_back();
            ++clubsLetGo;
        }
        return isClosed;
    }
    bool end_array() override {
        // A list grew by doubling, or the clubs were fewer than the header said; what is kept is what the records
        // take.
        std::visit(
            [this]<class T>(T* list) {
                if constexpr (std::same_as<T, SharedBytes>) {
                    *list = JoinedBytes();
                }
                if constexpr (List<T>) {
                    if constexpr (IsGathered<T>) {
                        if (Gathered<typename T::value_type>& gathered = GatheredOf<T>(); list == &gathered.elements) {
                            gathered.TakeOut();
                            return;
                        }
                    }
                    list->shrink_to_fit();
                }
            },
            open.back());
        return Close();
    }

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
    /// The clubs that the header, when it came first, says the file holds, as far as the limits let them in. Room is
    /// made for them at once: a list of the clubs of a large database that grew by doubling and was shrunk at its
    /// end would take more than twice its own memory meanwhile.
    std::size_t ClubsAnnounced() const {
        const std::size_t room = spent < limits.memoryBytes ? (limits.memoryBytes - spent) / sizeof(DbTeam) : 0;
        return std::min({static_cast<std::size_t>(std::max(teams.teamsCount, 0)), MaxElements<DbTeam>(limits), room});
    }

    void TakeBytes() {
        const std::size_t before = lastBytes.size();
        std::string_view unread = source.Unread();
        TakePlainBytes(unread, lastBytes);
        source.TakenUpTo(unread.data());
        Spend(lastBytes.size() - before);
        if (bytesBeforeCount + lastBytes.size() > MaxElements<std::uint8_t>(limits)) {
            throw TeamFile::TooLarge(
                fmt::format("More than {} bytes in {}", MaxElements<std::uint8_t>(limits), memberName));
        }
        // A long list is kept in pieces until it ends, since doubling it would hold twice its bytes at the end; a
        // club that is let go keeps none of it.
        if (!keepsClubs || lastBytes.size() >= BYTES_PIECE) {
            bytesBeforeCount += lastBytes.size();
            if (keepsClubs) {
                bytesBefore.push_back(std::move(lastBytes));
                lastBytes = {};
                lastBytes.reserve(BYTES_PIECE);
            } else {
                lastBytes.clear();
            }
        }
    }

    /// The pieces and then the list's last bytes, each piece let go once it is copied and handed back to the system
    /// every few of them, so that the list is held little more than once meanwhile.
    SharedBytes JoinedBytes() {
        std::vector<std::uint8_t> joined;
        if (bytesBefore.empty()) {
            lastBytes.shrink_to_fit();
            joined = std::exchange(lastBytes, {});
        } else {
            joined.reserve(bytesBeforeCount + lastBytes.size());
            for (std::size_t i = 0; i < bytesBefore.size(); ++i) {
                joined.insert(joined.end(), bytesBefore[i].begin(), bytesBefore[i].end());
                std::vector<std::uint8_t>().swap(bytesBefore[i]);
                if ((i + 1) % PIECES_HANDED_BACK_AT_ONCE == 0) {
                    Memory::GiveBackFreed();
                }
            }
            joined.insert(joined.end(), lastBytes.begin(), lastBytes.end());
            lastBytes = {};
        }
        bytesBefore.clear();
        bytesBeforeCount = 0;
        return joined;
    }

    /// A list that many records each hold, a few elements long, which is read into one kept for all of them and then
    /// moved once into a list of its length: grown in place by doubling, each would take up to twice its room, and
    /// shrinking it would then allocate it a second time.
    template <class Element>
    struct Gathered {
        void TakeOut() {
            std::vector<Element> exact;
            exact.reserve(elements.size());
            std::ranges::move(elements, std::back_inserter(exact));
            *target = std::move(exact);
            elements.clear();
            target = nullptr;
        }

        std::vector<Element> elements;           ///< Keeps its room from one list to the next.
        std::vector<Element>* target = nullptr;  ///< That is being read, if any.
    };
    template <class T>
    static constexpr bool IsGathered =
        std::same_as<T, std::vector<DbPlayer>> || std::same_as<T, std::vector<std::string>>;

    template <class T>
    Gathered<typename T::value_type>& GatheredOf() {
        if constexpr (std::same_as<T, std::vector<DbPlayer>>) {
            return gatheredPlayers;
        } else {
            return gatheredTexts;
        }
    }

    /// A list that has just begun is read into its gathered one, unless that is being read already: no record holds a
    /// list of its own kind, but the reader need not rely on that.
    void Gather() {
        std::visit(
            [this]<class T>(T* list) {
                if constexpr (IsGathered<T>) {
                    if (Gathered<typename T::value_type>& gathered = GatheredOf<T>(); gathered.target == nullptr) {
                        gathered.elements.clear();
                        gathered.target = list;
                        open.back() = &gathered.elements;
                    }
                }
            },
            Slot(open.back()));
    }

    /// A new element when a list is open, else the member whose name came last.
    Slot NextSlot() {
        if (open.empty()) {
            return member;
        }
        return std::visit(
            [this]<class T>(T* container) -> Slot {
                if constexpr (std::same_as<T, SharedBytes>) {
                    if (bytesBeforeCount + lastBytes.size() >= MaxElements<std::uint8_t>(limits)) {
                        throw TeamFile::TooLarge(
                            fmt::format("More than {} bytes in {}", MaxElements<std::uint8_t>(limits), memberName));
                    }
                    Spend(sizeof(std::uint8_t));
                    return &lastBytes.emplace_back();
                } else if constexpr (List<T>) {
                    using Element = typename T::value_type;
                    std::size_t count = container->size();
                    if constexpr (std::same_as<Element, DbTeam>) {
                        count += clubsLetGo;
                    }
                    // A list as long as it likes is sound, but asks for more than the game takes in.
                    if (count >= MaxElements<Element>(limits)) {
                        throw TeamFile::TooLarge(fmt::format("More than {} items in {}", count, memberName));
                    }
                    Spend(sizeof(Element));
                    return &container->emplace_back();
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
    /// Bytes of a logo kept in one piece while it is read.
    static constexpr std::size_t BYTES_PIECE = std::size_t{1} << 20;
    static constexpr std::size_t PIECES_HANDED_BACK_AT_ONCE = 16;

    const DbTeams& teams;
    Source& source;
    const TeamFile::Limits& limits;
    /// Bytes of a text up to which it passes no limit and takes no memory of its own.
    const std::size_t shortestOfConcern = std::min({FREE_TEXT_BYTES, limits.headerTextBytes, limits.textBytesInClub});
    bool keepsClubs;
    std::size_t clubsLetGo = 0;  ///< Read and dropped, when the clubs are not kept.
    /// Of the list of bytes being read: its last bytes, its pieces before them, and how many bytes those or the ones
    /// let go held. The list takes them once it ends.
    std::vector<std::uint8_t> lastBytes;
    std::vector<std::vector<std::uint8_t>> bytesBefore;
    std::size_t bytesBeforeCount = 0;
    std::size_t spent = 0;  ///< Bytes of memory that the records take so far.
    Ignored ignored;
    Slot member;
    std::vector<Slot> open;  ///< The objects and arrays that have begun, outermost first.
    Gathered<DbPlayer> gatheredPlayers;
    Gathered<std::string> gatheredTexts;
};

}  // namespace

namespace {

DbTeams ReadFrom(Source& source, const TeamFile::Limits& limits, bool keepsClubs = true) {
    DbTeams teams;
    RecordFiller filler(teams, source, limits, keepsClubs);
    if (!nlohmann::json::sax_parse(SharedCursor{&source}, SharedCursor{&source}, &filler)) {
        throw TeamFile::Damaged(
            fmt::format("A value of the wrong type or out of range in or after {}", filler.memberName));
    }
    return teams;
}

DbTeams ReadFrom(const Path& file, const TeamFile::Limits& limits, const std::atomic<bool>* stop, TeamFile::Span span,
                 TeamFile::Fingerprint* fingerprint, bool keepsClubs) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !stream.seekg(static_cast<std::streamoff>(span.offset))) {
        throw TeamFile::Damaged(file.string() + " cannot be read");
    }
    Source source(stream, limits, stop, span.bytes, fingerprint);
    return ReadFrom(source, limits, keepsClubs);
}

}  // namespace

DbTeams TeamFile::Read(std::string_view json, const Limits& limits) {
    Source source(json, limits);
    return ReadFrom(source, limits);
}

DbTeams TeamFile::ReadFile(const Path& file, const Limits& limits, const std::atomic<bool>* stop, Span span,
                           Fingerprint* fingerprint) {
    return ReadFrom(file, limits, stop, span, fingerprint, true);
}

void TeamFile::CheckFile(const Path& file, const Limits& limits, Span span) {
    ReadFrom(file, limits, nullptr, span, nullptr, false);
}

namespace {

constexpr std::uint64_t FINGERPRINT_PRIME = 0x100000001B3;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * FINGERPRINT_PRIME;
    return hash ^ (hash >> 29);
}

}  // namespace

/// A word at a time, and the words are the same however the text is cut.
void TeamFile::Fingerprint::Add(std::string_view piece) {
    length += piece.size();
    const auto addByte = [this](char c) {
        pending |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * pendingBytes);
        if (++pendingBytes == sizeof pending) {
            hash = Mixed(hash, pending);
            pending = 0;
            pendingBytes = 0;
        }
    };
    std::size_t next = 0;
    for (; pendingBytes != 0 && next < piece.size(); ++next) {
        addByte(piece[next]);
    }
    for (; next + sizeof pending <= piece.size(); next += sizeof pending) {
        std::uint64_t word = 0;
        std::memcpy(&word, piece.data() + next, sizeof word);
        hash = Mixed(hash, word);
    }
    for (; next < piece.size(); ++next) {
        addByte(piece[next]);
    }
}

std::uint64_t TeamFile::Fingerprint::Value() const {
    return Mixed(Mixed(hash, pending), length);
}
