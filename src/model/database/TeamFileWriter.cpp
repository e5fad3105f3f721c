#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"

namespace {

constexpr std::size_t LONGEST_BYTE = std::string_view("255,").size();

/// Past this, the text written so far goes to the sink between two records, or within a logo.
constexpr std::size_t PIECE_BYTES = std::size_t{1} << 20;
/// A logo's bytes are written so many at a time, so that a logo of many megabytes is never held whole as text.
constexpr std::size_t LOGO_PIECE_BYTES = std::size_t{64} << 10;

/// Appends the bytes as numbers, each after a comma unless they are the first of their list.
void AppendBytes(std::string& text, std::span<const std::uint8_t> bytes, bool areFirst) {
    const std::size_t start = text.size();
    text.resize(start + bytes.size() * LONGEST_BYTE);
    char* next = text.data() + start;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0 || !areFirst) {
            *next++ = ',';
        }
        next = std::to_chars(next, next + LONGEST_BYTE, bytes[i]).ptr;
    }
    text.resize(next - text.data());
}

/// Appends records to a text, their members in the order they list them. With a sink the text is handed on in pieces.
class JsonText {
public:
    explicit JsonText(const Files::Sink* sink = nullptr) : sink(sink) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        Separate();
        text.append("\"").append(name).append("\":");
        Append(field);
    }

    template <class T>
    void Append(T& value) {
        if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::same_as<T, float>) {
            fmt::format_to(std::back_inserter(text), "{}", value);
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            text += fmt::format_int(static_cast<int>(value)).c_str();
        } else {
            Open('{');
            value.Serialize(*this);
            Close('}');
        }
        isFirst = false;
    }

    template <class T>
    void Append(std::vector<T>& list) {
        Open('[');
        if constexpr (std::same_as<T, DbTeam>) {
            if (clubsAt) {  // The clubs are written elsewhere.
                *clubsAt = text.size();
                Close(']');
                return;
            }
        }
        for (T& element : list) {
            Separate();
            Append(element);
            if (sink && text.size() >= PIECE_BYTES) {
                (*sink)(text);
                text.clear();
            }
        }
        Close(']');
    }

    void Append(SharedBytes& bytes) {
        Open('[');
        if (bytesAt) {  // The bytes are written elsewhere, or only counted.
            *bytesAt = text.size();
            if (unwrittenBytes) {
                *unwrittenBytes += TeamFile::TextBytesOfBytes(bytes);
            }
            Close(']');
            return;
        }
        for (std::size_t at = 0; at < bytes.size(); at += LOGO_PIECE_BYTES) {
            AppendBytes(text, std::span(bytes.data() + at, std::min(LOGO_PIECE_BYTES, bytes.size() - at)), at == 0);
            if (sink && text.size() >= PIECE_BYTES) {
                (*sink)(text);
                text.clear();
            }
        }
        Close(']');
    }

    void Append(std::string& value) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain)) {
            text.append("\"").append(value).append("\"");
        } else {
            text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
        isFirst = false;
    }

    std::string text;
    /// Where set, the list of clubs is left empty and this says where they would begin.
    std::size_t* clubsAt = nullptr;
    /// Where set, a list of bytes is left empty and this says where its bytes would begin; `unwrittenBytes`, where
    /// set, counts the text they would make.
    std::size_t* bytesAt = nullptr;
    std::size_t* unwrittenBytes = nullptr;

private:
    void Separate() {
        if (!isFirst) {
            text += ',';
        }
    }

    void Open(char bracket) {
        text += bracket;
        isFirst = true;
    }

    void Close(char bracket) {
        text += bracket;
        isFirst = false;
    }

    const Files::Sink* sink;
    bool isFirst = true;  ///< Nothing was written yet in the innermost object or list.
};

}  // namespace

/// Generous, since copying a text of many megabytes as it grows would take longer than writing it.
std::size_t TeamFile::ExpectedBytes(const DbTeams& teams) {
    constexpr std::size_t PER_CLUB = 1000;
    constexpr std::size_t PER_PLAYER = 120;
    std::size_t size = 0;
    for (const DbTeam& team : teams.AllTeams) {
        size += PER_CLUB + PER_PLAYER * team.players.size() + LONGEST_BYTE * team.savedLogoBytes.size();
    }
    return size;
}

bool TeamFile::FitsIn(const DbTeam& club, const Limits& limits) {
    const auto fits = [&limits](const std::string& text) { return text.size() <= limits.textBytesInClub; };
    return club.players.size() <= limits.playersPerClub && club.previousTeamIDs.size() <= limits.previousIDsPerClub &&
           std::ranges::all_of(std::array{&club.shortName, &club.teamVersion, &club.longName, &club.teamID,
                                          &club.countryCode, &club.regionCode, &club.coach},
                               [&fits](const std::string* text) { return fits(*text); }) &&
           std::ranges::all_of(club.previousTeamIDs, fits) &&
           std::ranges::all_of(
               club.players, [&fits](const DbPlayer& player) { return fits(player.name) && fits(player.countryCode); });
}

std::size_t TeamFile::TextBytesOfBytes(std::span<const std::uint8_t> bytes) {
    // Each byte takes a digit and a comma, one more digit from 10 on and another from 100 on; the last has no comma.
    // Counted in sixteen columns of byte-wide sums, short enough not to overflow, which the compiler adds up at once.
    constexpr std::size_t COLUMNS = 16;
    constexpr std::size_t RUN = COLUMNS * 127;
    std::size_t moreDigits = 0;
    for (std::size_t at = 0; at < bytes.size(); at += RUN) {
        const std::span<const std::uint8_t> run = bytes.subspan(at, std::min(RUN, bytes.size() - at));
        std::array<std::uint8_t, COLUMNS> sums{};
        std::size_t i = 0;
        for (; i + COLUMNS <= run.size(); i += COLUMNS) {
            for (std::size_t column = 0; column < COLUMNS; ++column) {
                const std::uint8_t byte = run[i + column];
                sums[column] = static_cast<std::uint8_t>(sums[column] + (byte >= 10 ? 1 : 0) + (byte >= 100 ? 1 : 0));
            }
        }
        for (; i < run.size(); ++i) {
            moreDigits += (run[i] >= 10 ? 1 : 0) + (run[i] >= 100 ? 1 : 0);
        }
        for (const std::uint8_t sum : sums) {
            moreDigits += sum;
        }
    }
    return bytes.empty() ? 0 : 2 * bytes.size() - 1 + moreDigits;
}

std::size_t TeamFile::TextBytes(const DbTeam& club) {
    JsonText json;
    std::size_t bytesAt = 0;
    std::size_t unwritten = 0;
    json.bytesAt = &bytesAt;
    json.unwrittenBytes = &unwritten;
    json.Append(const_cast<DbTeam&>(club));
    return json.text.size() + unwritten;
}

std::string TeamFile::Write(const DbTeams& teams) {
    JsonText json;
    json.text.reserve(ExpectedBytes(teams));
    json.Append(const_cast<DbTeams&>(teams));  // Serialize serves reading too; this archive changes nothing.
    return std::move(json.text);
}

void TeamFile::Write(const DbTeams& teams, const Files::Sink& sink) {
    JsonText json(&sink);
    json.text.reserve(2 * PIECE_BYTES);
    json.Append(const_cast<DbTeams&>(teams));
    sink(json.text);
}

void TeamFile::GradualWriter::Begin(const DbTeams& header) {
    JsonText json;
    std::size_t clubsAt = 0;
    json.clubsAt = &clubsAt;
    json.Append(const_cast<DbTeams&>(header));
    pending = json.text.substr(0, clubsAt);
    after = json.text.substr(clubsAt);
}

std::size_t TeamFile::GradualWriter::Count() const {
    return teams ? teams->AllTeams.size() : count;
}

const DbTeam* TeamFile::GradualWriter::Current() const {
    if (!teams) {
        return current ? &*current : nullptr;
    }
    return next < teams->AllTeams.size() ? &teams->AllTeams[next] : nullptr;  // The clubs may have changed.
}

bool TeamFile::GradualWriter::WriteSome(const Files::Sink& sink, const std::function<bool()>& enough) {
    const auto handOn = [&] {
        if (pending.size() >= PIECE_BYTES) {
            sink(pending);
            pending.clear();
        }
    };
    for (;;) {
        if (logoAt) {
            const DbTeam* club = Current();
            const std::span<const std::uint8_t> logo =
                club ? std::span(club->savedLogoBytes.data(), club->savedLogoBytes.size())
                     : std::span<const std::uint8_t>();
            const std::size_t at = std::min(*logoAt, logo.size());
            const std::size_t piece = std::min(LOGO_PIECE_BYTES, logo.size() - at);
            AppendBytes(pending, logo.subspan(at, piece), at == 0);
            logoAt = at + piece;
            if (*logoAt >= logo.size()) {
                pending += std::exchange(rest, {});
                logoAt.reset();
                current.reset();
                ++next;
            }
        } else if (next < Count()) {
            if (!teams) {
                current = club(next);
            }
            JsonText json;
            json.text = std::move(pending);
            if (next > 0) {
                json.text += ',';
            }
            std::size_t bytesAt = 0;
            json.bytesAt = &bytesAt;
            const DbTeam& written = *Current();
            json.Append(const_cast<DbTeam&>(written));
            if (written.savedLogoBytes.empty()) {
                current.reset();
                ++next;
            } else {  // Its logo follows, a piece at a time.
                rest = json.text.substr(bytesAt);
                json.text.resize(bytesAt);
                logoAt = 0;
            }
            pending = std::move(json.text);
        } else {
            break;
        }
        handOn();
        if (enough()) {
            return false;
        }
    }
    if (!after.empty()) {
        pending += std::exchange(after, {});
        sink(pending);
        pending.clear();
    }
    return true;
}
