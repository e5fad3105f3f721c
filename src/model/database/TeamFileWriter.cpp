#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/database/DbTeams.h"
#include "model/database/TeamFile.h"

namespace {

constexpr std::size_t LONGEST_BYTE = std::string_view("255,").size();

/// Past this, the text written so far goes to the sink between two records.
constexpr std::size_t PIECE_BYTES = std::size_t{1} << 20;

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

    void Append(std::vector<std::uint8_t>& bytes) {
        Open('[');
        const std::size_t start = text.size();
        text.resize(start + bytes.size() * LONGEST_BYTE);
        char* next = text.data() + start;
        for (const std::uint8_t byte : bytes) {
            next = std::to_chars(next, next + LONGEST_BYTE, byte).ptr;
            *next++ = ',';
        }
        text.resize(next - text.data() - (bytes.empty() ? 0 : 1));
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

std::size_t TeamFile::TextBytes(const DbTeam& club) {
    JsonText json;
    json.Append(const_cast<DbTeam&>(club));
    return json.text.size();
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

bool TeamFile::GradualWriter::WriteSome(const Files::Sink& sink, const std::function<bool()>& enough) {
    while (next < (teams ? teams->AllTeams.size() : count)) {
        JsonText json;
        json.text = std::move(pending);
        if (next > 0) {
            json.text += ',';
        }
        if (teams) {
            json.Append(const_cast<DbTeam&>(teams->AllTeams[next++]));
        } else {
            DbTeam written = club(next++);
            json.Append(written);
        }
        pending = std::move(json.text);
        if (pending.size() >= PIECE_BYTES) {
            sink(pending);
            pending.clear();
        }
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
