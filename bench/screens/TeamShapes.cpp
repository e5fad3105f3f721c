#include "TeamShapes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <variant>

#include <QBuffer>
#include <QColor>
#include <QImage>

#include "model/GameConstants.h"
#include "model/database/EditorLimits.h"
#include "model/database/LoadAndSavingTeams.h"
#include "model/database/TeamFile.h"
#include "platform/Picture.h"
#include "platform/Random.h"

namespace {

using Club = TeamFile::GradualWriter::Club;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view COUNTRY = "ENG";  ///< Of every made club.
/// What every editor-made club carries as its version: a fixed moment, so that the files come out the same.
constexpr std::string_view EDITED_VERSION = "20260101120000";
constexpr std::size_t PIECE_BYTES = std::size_t{1} << 20;  ///< Of a long run of one byte, handed on at a time.

/// The generator of club `index` of a file of that seed.
RandomGenerator ClubRandom(std::uint64_t seed, std::size_t index) {
    return RandomGenerator(seed * 0x9E3779B97F4A7C15 ^ (index + 1) * 0xD1B54A32D192ED03);
}

std::string Word(RandomGenerator& random, int syllables) {
    static constexpr std::string_view CONSONANTS = "bcdfghjklmnprstvz";
    static constexpr std::string_view VOWELS = "aeiou";
    std::string word;
    for (int i = 0; i < syllables; ++i) {
        word += CONSONANTS[random.Range(0, static_cast<int>(CONSONANTS.size()))];
        word += VOWELS[random.Range(0, static_cast<int>(VOWELS.size()))];
    }
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

/// A GUID in the form the editor gives, drawn from the club's generator rather than the system's.
std::string Guid(RandomGenerator& random) {
    static constexpr std::string_view HEX = "0123456789abcdef";
    std::string guid;
    for (const int part : {8, 4, 4, 4, 12}) {
        if (!guid.empty()) {
            guid += '-';
        }
        for (int i = 0; i < part; ++i) {
            guid += HEX[random.Range(0, 16)];
        }
    }
    return guid;
}

/// Two keepers, then field players of every position.
std::vector<DbPlayer> Squad(RandomGenerator& random, std::size_t size) {
    std::vector<DbPlayer> squad(size);
    for (std::size_t i = 0; i < size; ++i) {
        DbPlayer& player = squad[i];
        player.name = Word(random, 2) + ' ' + Word(random, random.Range(2, 4));
        player.isStar = random.Range(0, 10) == 0;
        player.position = i < 2 ? PlayerPosition::Keeper
                                : static_cast<PlayerPosition>(1 + static_cast<int>(i % (NUM_PLAYER_POSITIONS - 1)));
        player.behaviour = static_cast<PlayerBehaviour>(random.Range(1, 7));
    }
    return squad;
}

/// A club as a player makes it in the editor: its own GUID, a country, 20 to 26 players, and made by hand.
DbTeam EditorClub(std::uint64_t seed, std::size_t index) {
    RandomGenerator random = ClubRandom(seed, index);
    DbTeam club;
    club.shortName = Word(random, 3);
    club.longName = club.shortName + ' ' + Word(random, 2) + " FC";
    club.teamID = Guid(random);
    club.teamVersion = EDITED_VERSION;
    club.countryCode = COUNTRY;
    club.level = random.Range(TEAM_INIT_SKILL_MIN, TEAM_INIT_SKILL_MAX + 1);
    club.coach = Word(random, 2) + ' ' + Word(random, 3);
    club.textColor = {random.Value(), random.Value(), random.Value(), 1};
    club.backColor = {random.Value(), random.Value(), random.Value(), 1};
    club.usesStandardShirt = true;
    club.players = Squad(random, static_cast<std::size_t>(random.Range(20, 27)));
    club.wasEdited = true;
    club.isTeamValid = true;
    return club;
}

Bytes Encoded(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality)) {
        throw std::runtime_error("the image could not be encoded");
    }
    return {bytes.begin(), bytes.end()};
}

/// A PNG that compresses not at all, as a photo or a scan does: random colours in every pixel.
Bytes NoisePng(int side, RandomGenerator& random) {
    QImage image(side, side, QImage::Format_RGBA8888);
    for (int y = 0; y < side; ++y) {
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < side * 4; ++x) {
            line[x] = static_cast<std::uint8_t>(random.Range(0, 256));
        }
    }
    return Encoded(image, "PNG", -1);
}

/// A drawing of stripes and squares, which compresses as a drawn crest does.
Bytes PatternPng(int side, std::size_t index) {
    QImage image(side, side, QImage::Format_RGB888);
    for (int y = 0; y < side; ++y) {
        std::uint8_t* line = image.scanLine(y);
        for (int x = 0; x < side; ++x) {
            line[3 * x] = static_cast<std::uint8_t>((x / 16) ^ (y / 16));
            line[3 * x + 1] = static_cast<std::uint8_t>(x * y >> 10);
            line[3 * x + 2] = static_cast<std::uint8_t>(index * 37);
        }
    }
    return Encoded(image, "PNG", -1);
}

/// One colour in every pixel, which a PNG holds in very few bytes whatever its size. Another `compression` gives the
/// same pixels in other bytes.
Bytes FlatPng(int side, QImage::Format format, std::size_t index, int quality = 0) {
    QImage image(side, side, format);
    image.fill(QColor::fromRgb(static_cast<int>(index * 53 % 256), static_cast<int>(index * 97 % 256), 180));
    return Encoded(image, "PNG", quality);
}

/// The entropy-coded bits of a JPEG scan, with a zero after every 0xFF byte and ones to fill the last byte.
class ScanBits {
public:
    explicit ScanBits(Bytes& out) : out(&out) {}
    ~ScanBits() {
        while (filled != 0) {
            Put(1, 1);
        }
    }
    void Put(unsigned bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte = static_cast<std::uint8_t>(byte << 1 | (bits >> i & 1));
            if (++filled == 8) {
                out->push_back(byte);
                if (byte == 0xFF) {
                    out->push_back(0);
                }
                byte = 0;
                filled = 0;
            }
        }
    }

private:
    Bytes* out;
    std::uint8_t byte = 0;
    int filled = 0;
};

void Segment(Bytes& out, std::uint8_t marker, const Bytes& body) {
    out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>((body.size() + 2) >> 8),
                           static_cast<std::uint8_t>(body.size() + 2)});
    out.insert(out.end(), body.begin(), body.end());
}

/// A baseline JPEG of one brightness in which each of the three components lies in a scan of its own, as the format
/// allows: its decoder must keep the coefficients of the whole image until the last scan. Every block holds its DC
/// difference and an end of block, in codes of two bits and one.
Bytes SeparateScansJpeg(int side, std::size_t index) {
    const auto high = static_cast<std::uint8_t>(side >> 8);
    const auto low = static_cast<std::uint8_t>(side);
    Bytes out{0xFF, 0xD8};
    Bytes table{0x00};
    table.resize(65, 1);  // Every coefficient unquantised.
    Segment(out, 0xDB, table);
    Segment(out, 0xC0, {8, high, low, high, low, 3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
    // DC: "00" for no difference, "01" for a difference of eight bits. AC: "0" for the end of the block.
    Bytes codes{0x00, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8};
    const Bytes acCodes{0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    codes.insert(codes.end(), acCodes.begin(), acCodes.end());
    Segment(out, 0xC4, codes);
    const std::size_t blocksPerSide = (static_cast<std::size_t>(side) + 7) / 8;
    for (std::uint8_t component = 1; component <= 3; ++component) {
        Segment(out, 0xDA, {1, component, 0x00, 0, 63, 0});
        ScanBits bits(out);
        for (std::size_t block = 0; block < blocksPerSide * blocksPerSide; ++block) {
            if (block == 0 && component == 1) {
                bits.Put(0b01, 2);
                bits.Put(static_cast<unsigned>(128 + index % 128), 8);  // A brightness of the club's own.
            } else {
                bits.Put(0b00, 2);
            }
            bits.Put(0, 1);
        }
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

/// A progressive JPEG of one brightness made to take a decoder's time rather than its memory or bytes: a scan of the
/// DC coefficients, then scans of the rest, each one run of empty blocks over a whole component: 170 KB in all for
/// 1,000 scans of 7,071 pixels. In colour it is 4:2:0. With a restart interval and none of its markers, the decoder
/// looks for every restart in vain.
Bytes ManyScansJpeg(int side, bool colour, int scans, int restartInterval, std::size_t index) {
    const auto high = static_cast<std::uint8_t>(side >> 8);
    const auto low = static_cast<std::uint8_t>(side);
    const int components = colour ? 3 : 1;
    const std::array<int, 3> sampling{colour ? 2 : 1, 1, 1};  // Each way.
    Bytes out{0xFF, 0xD8};
    Bytes table{0x00};
    table.resize(65, 1);
    Segment(out, 0xDB, table);
    Bytes frame{8, high, low, high, low, static_cast<std::uint8_t>(components)};
    for (int c = 0; c < components; ++c) {
        frame.insert(frame.end(), {static_cast<std::uint8_t>(c + 1), static_cast<std::uint8_t>(sampling[c] * 0x11), 0});
    }
    Segment(out, 0xC2, frame);
    // DC: "0" for no difference, "10" for one of eight bits. AC: "0" for a run of 16,384 or more empty blocks, its
    // length in the 14 bits after it, and "10" for one empty block.
    Bytes dcCodes{0x00, 1, 1};
    dcCodes.resize(17, 0);
    dcCodes.insert(dcCodes.end(), {0, 8});
    Segment(out, 0xC4, dcCodes);
    Bytes acCodes{0x10, 1, 1};
    acCodes.resize(17, 0);
    acCodes.insert(acCodes.end(), {0xE0, 0x00});
    Segment(out, 0xC4, acCodes);
    if (restartInterval > 0) {
        Segment(out, 0xDD,
                {static_cast<std::uint8_t>(restartInterval >> 8), static_cast<std::uint8_t>(restartInterval)});
    }
    const auto blocksOf = [&](int c) {
        const std::size_t samples = (static_cast<std::size_t>(side) * sampling[c] + sampling[0] - 1) / sampling[0];
        return (samples + 7) / 8;
    };
    const std::size_t units = (static_cast<std::size_t>(side) + 8 * sampling[0] - 1) / (8 * sampling[0]);
    Bytes dcScan{static_cast<std::uint8_t>(components)};
    for (int c = 0; c < components; ++c) {
        dcScan.insert(dcScan.end(), {static_cast<std::uint8_t>(c + 1), 0x00});
    }
    dcScan.insert(dcScan.end(), {0, 0, 0});
    Segment(out, 0xDA, dcScan);
    {
        ScanBits bits(out);
        const std::size_t blocks = colour ? units * units * 6 : blocksOf(0) * blocksOf(0);
        bits.Put(0b10, 2);
        bits.Put(static_cast<unsigned>(128 + index % 128), 8);  // A brightness of the club's own.
        for (std::size_t block = 1; block < blocks; ++block) {
            bits.Put(0, 1);
        }
    }
    for (int scan = 1; scan < scans; ++scan) {
        const int c = (scan - 1) % components;
        Segment(out, 0xDA, {1, static_cast<std::uint8_t>(c + 1), 0x00, 1, 63, 0});
        ScanBits bits(out);
        constexpr std::size_t LONG_RUN = 16'384;
        for (std::size_t left = blocksOf(c) * blocksOf(c); left > 0;) {
            const std::size_t run = std::min<std::size_t>(left, 2 * LONG_RUN - 1);
            if (run >= LONG_RUN) {
                bits.Put(0, 1);
                bits.Put(static_cast<unsigned>(run - LONG_RUN), 14);
            } else {
                for (std::size_t block = 0; block < run; ++block) {
                    bits.Put(0b10, 2);
                }
            }
            left -= run;
        }
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

/// The checksum that ends every chunk of a PNG, over its type and its data.
std::uint32_t PngCrc(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            }
            made[n] = c;
        }
        return made;
    }();
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFF;
}

void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

/// A crest of 64 pixels, then zero bytes up to `bytes` in all: a decoder stops at the image's end and never sees them.
Bytes PaddedPng(std::size_t index, std::size_t bytes) {
    Bytes png = PatternPng(64, index);
    png.resize(std::max(png.size(), bytes), 0);
    return png;
}

/// A crest of 64 pixels whose header is followed by text chunks of a megabyte each, up to `bytes` in all.
Bytes TextChunksPng(std::size_t index, std::size_t bytes) {
    constexpr std::size_t SIGNATURE_AND_HEADER = 8 + 25;
    constexpr std::size_t CHUNK_FRAME = 12;
    const Bytes crest = PatternPng(64, index);
    Bytes png(crest.begin(), crest.begin() + SIGNATURE_AND_HEADER);
    std::string chunk = "tEXtComment";
    chunk += '\0';
    for (std::string_view line = "The history of the club, told at some length. "; chunk.size() < PIECE_BYTES;) {
        chunk += line;
    }
    while (png.size() + CHUNK_FRAME + chunk.size() + crest.size() - SIGNATURE_AND_HEADER <= bytes) {
        PutBigEndian(png, static_cast<std::uint32_t>(chunk.size() - 4));
        png.insert(png.end(), chunk.begin(), chunk.end());
        PutBigEndian(png, PngCrc(chunk));
    }
    png.insert(png.end(), crest.begin() + SIGNATURE_AND_HEADER, crest.end());
    return png;
}

/// A JPEG of 64 pixels that defines its first quantisation table again and again before its own, up to `bytes` in all.
Bytes QuantTablesJpeg(std::size_t index, std::size_t bytes) {
    constexpr std::size_t START = 2;
    QImage image(64, 64, QImage::Format_RGB888);
    image.fill(QColor::fromRgb(static_cast<int>(index * 53 % 256), 90, 180));
    const Bytes crest = Encoded(image, "JPEG", 90);
    Bytes table{0x00};
    table.resize(65, 1);
    Bytes segment;
    Segment(segment, 0xDB, table);
    Bytes jpeg(crest.begin(), crest.begin() + START);
    while (jpeg.size() + segment.size() + crest.size() - START <= bytes) {
        jpeg.insert(jpeg.end(), segment.begin(), segment.end());
    }
    jpeg.insert(jpeg.end(), crest.begin() + START, crest.end());
    return jpeg;
}

/// Hands a run of one byte to the sink a megabyte at a time.
void Run(const Files::Sink& sink, char byte, std::size_t bytes) {
    const std::string piece(std::min(bytes, PIECE_BYTES), byte);
    for (std::size_t left = bytes; left > 0; left -= std::min(left, PIECE_BYTES)) {
        sink(std::string_view(piece).substr(0, std::min(left, PIECE_BYTES)));
    }
}

struct Context {
    const DbTeams& world;
    const DbTeams& header;  ///< Of the file, without clubs.
    std::size_t clubs;
    std::uint64_t seed;
    std::size_t logoBytes;  ///< Of each logo, for the shapes that take a size.
};

/// A file of clubs, each made only as it is written.
struct ClubsMaker {
    std::function<Club(const Context&)> clubs;
};
/// A file that is not a list of clubs, written by hand.
struct RawMaker {
    std::function<void(const Context&, const Files::Sink&)> write;
};

struct Entry {
    TeamShapes::Shape shape;
    std::variant<ClubsMaker, RawMaker> maker;
};

DbTeams Header(const DbTeams& world) {
    DbTeams header = world;
    header.AllTeams.clear();
    return header;
}

/// The same club with its short and long name and its coach all `name`.
DbTeam Named(DbTeam club, const std::string& name) {
    club.shortName = name;
    club.longName = name;
    club.coach = name;
    return club;
}

/// Clubs of editor form whose squads are `players` long, every player's name `nameBytes` plain bytes.
Club LongSquads(const Context& context, std::size_t players, std::size_t nameBytes, const std::string& id) {
    return [=, seed = context.seed](std::size_t index) {
        DbTeam club = EditorClub(seed, index);
        RandomGenerator random = ClubRandom(seed + 1, index);
        club.players = Squad(random, players);
        for (DbPlayer& player : club.players) {
            player.name.resize(nameBytes, 'n');
        }
        if (!id.empty()) {
            club.teamID = id;
        }
        return club;
    };
}

/// The same clubs spread over the countries of the game: odd seeds over the first half of them, even seeds over the
/// second, so that clubs of two such seeds never share a country and are compared with none of each other.
Club LongSquadsAbroad(const Context& context) {
    std::vector<std::string> countries;
    for (const DbTeam& club : context.world.AllTeams) {
        if (std::ranges::find(countries, club.countryCode) == countries.end()) {
            countries.push_back(club.countryCode);
        }
    }
    const std::size_t half = countries.size() / 2;
    const std::size_t first = context.seed % 2 == 1 ? 0 : half;
    countries = {countries.begin() + static_cast<std::ptrdiff_t>(first),
                 countries.begin() + static_cast<std::ptrdiff_t>(first + half)};
    return [squads = LongSquads(context, 100, 256, ""), countries](std::size_t index) {
        DbTeam club = squads(index);
        club.countryCode = countries[index % countries.size()];
        return club;
    };
}

/// An editor club named as all the others.
DbTeam NamesakeOf(std::uint64_t seed, std::size_t index) {
    DbTeam club = EditorClub(seed, index);
    club.shortName = "Namesake United";
    club.longName = club.shortName;
    return club;
}

/// The club with as many former IDs as it may keep, GUIDs of its own.
DbTeam WithFormerIDs(DbTeam club, std::uint64_t seed, std::size_t index) {
    RandomGenerator random = ClubRandom(seed + 3, index);
    for (std::size_t i = 0; i < DbTeam::PREVIOUS_TEAM_IDS_MAX; ++i) {
        club.previousTeamIDs.push_back(Guid(random));
    }
    return club;
}

/// The club as the game's own database brings it: an ID of its country, one version for all, never edited.
DbTeam AsTheGameBringsIt(DbTeam club, std::size_t index) {
    club.teamID = std::string(COUNTRY) + std::to_string(100'000 + index);
    club.teamVersion = "20250101000000";
    club.wasEdited = false;
    return club;
}

/// Clubs whose short and long names come from `name`, of at most `bytes` bytes.
Club NamedBy(const Context& context, std::function<std::string(std::size_t index)> name) {
    return [seed = context.seed, name = std::move(name)](std::size_t index) {
        DbTeam club = EditorClub(seed, index);
        club.shortName = name(index);
        club.longName = club.shortName;
        return club;
    };
}

/// 255 bytes: a letter, then 127 accents above and below in an order that canonical ordering must change.
std::string Marks(std::size_t index) {
    static constexpr std::array<std::string_view, 4> MARKS{"\u0301", "\u0316", "\u0300", "\u0317"};  // 230 220 230 220
    std::string name(1, static_cast<char>('a' + index % 26));
    for (std::size_t i = 0; i < 127; ++i) {
        name += MARKS[(i + index / 26 + (i * index >> 3)) % MARKS.size()];
    }
    return name;
}

/// 255 bytes: 85 Hangul syllables, each composed of its letters by canonical decomposition.
std::string Hangul(std::size_t index) {
    std::string name;
    for (std::size_t i = 0; i < 85; ++i) {
        const std::uint32_t code = 0xAC00 + static_cast<std::uint32_t>((index * 131 + i * 17) % 11172);
        name += static_cast<char>(0xE0 | code >> 12);
        name += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        name += static_cast<char>(0x80 | (code & 0x3F));
    }
    return name;
}

/// 256 plain bytes, different in their last letters.
std::string Plain(std::size_t index) {
    std::string name(256, 'p');
    for (std::size_t i = 0, left = index; i < 8; ++i, left /= 26) {
        name[255 - i] = static_cast<char>('a' + left % 26);
    }
    return name;
}

/// Editor clubs, each with the logo that `logo` makes for its index.
Club WithLogos(const Context& context, std::function<Bytes(std::size_t index)> logo) {
    return [seed = context.seed, logo = std::move(logo)](std::size_t index) {
        DbTeam club = EditorClub(seed, index);
        club.savedLogoBytes = logo(index);
        return club;
    };
}

/// `characters` characters of three bytes each, drawn from the common ideographs.
std::string ThreeByteText(RandomGenerator& random, std::size_t characters) {
    std::string text;
    for (std::size_t i = 0; i < characters; ++i) {
        const auto code = static_cast<std::uint32_t>(random.Range(0x4E00, 0x9FA0));
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

/// A club at everything the editor allows: a full squad, every name at its longest in three-byte characters.
DbTeam EditorsMost(std::uint64_t seed, std::size_t index) {
    DbTeam club = EditorClub(seed, index);
    RandomGenerator random = ClubRandom(seed + 1, index);
    club.shortName = ThreeByteText(random, TEAM_SHORT_NAME_LENGTH_MAX);
    club.longName = ThreeByteText(random, TEAM_FULL_NAME_LENGTH_MAX);
    club.coach = ThreeByteText(random, COACH_NAME_LENGTH_MAX);
    club.players = Squad(random, EditorLimits::PLAYERS_MAX);
    for (DbPlayer& player : club.players) {
        player.name = ThreeByteText(random, PLAYER_NAME_LENGTH_MAX);
    }
    return club;
}

/// Bytes of a picked logo at crest size that compresses not at all.
Bytes CrestNoise(std::uint64_t seed, std::size_t index) {
    RandomGenerator random = ClubRandom(seed + 2, index);
    return NoisePng(Pictures::CREST_SIDE, random);
}

std::size_t CrestNoiseBytes() {
    static const std::size_t bytes = CrestNoise(0, 0).size();
    return bytes;
}

/// The text of one club as the writer puts it into a file.
std::string ClubText(const DbTeam& club) {
    DbTeams one;
    one.AllTeams = {club};
    const std::string text = TeamFile::Write(one);
    const std::size_t at = text.find(R"("AllTeams":[)") + std::string_view(R"("AllTeams":[)").size();
    return text.substr(at, text.size() - at - std::string_view("]}").size());
}

/// A file of the header's members and the clubs' texts that `club` gives, one at a time.
void WriteAround(const DbTeams& header, std::size_t clubs, const Files::Sink& sink,
                 const std::function<std::string(std::size_t index)>& club) {
    const std::string text = TeamFile::Write(header);
    const std::size_t at = text.find(R"("AllTeams":[)") + std::string_view(R"("AllTeams":[)").size();
    sink(std::string_view(text).substr(0, at));
    for (std::size_t index = 0; index < clubs; ++index) {
        sink((index == 0 ? "" : ",") + club(index));
    }
    sink(std::string_view(text).substr(at));
}

const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries{
        {{"world", "the built-in world", 0, false}, ClubsMaker{[](const Context& context) {
             return [&world = context.world](std::size_t index) { return world.AllTeams.at(index); };
         }}},
        {{"world-strangers", "the built-in world under unknown IDs and other names", 0, false},
         ClubsMaker{[](const Context& context) {
             return [&world = context.world, seed = context.seed](std::size_t index) {
                 DbTeam club = world.AllTeams.at(index);
                 RandomGenerator random = ClubRandom(seed, index);
                 club.teamID = Guid(random);
                 club.previousTeamIDs.clear();
                 club.shortName += " B";
                 club.longName += " B";
                 return club;
             };
         }}},
        {{"one-country", "clubs of one country, 25 players each", 10'000}, ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 DbTeam club = EditorClub(seed, index);
                 RandomGenerator random = ClubRandom(seed + 1, index);
                 club.players = Squad(random, 25);
                 return club;
             };
         }}},
        {{"large-logos", "clubs with a logo of 4096 by 4096 pixels each", 12}, ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return PatternPng(Pictures::MAX_SIDE, index); });
         }}},
        {{"long-names", "clubs with names of 150,000 characters", 5}, ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 RandomGenerator random = ClubRandom(seed + 1, index);
                 const std::string name = Word(random, 3);
                 return Named(EditorClub(seed, index), name + std::string(150'000 - name.size(), 'a'));
             };
         }}},
        {{"empty-players", "clubs with 1,000 empty players each", 10'000},
         RawMaker{[](const Context& context, const Files::Sink& sink) {
             // An empty object for each player, which the writer never makes: every member keeps its default.
             std::string players = R"("players":[{})";
             for (int i = 1; i < 1000; ++i) {
                 players += ",{}";
             }
             players += ']';
             WriteAround(context.header, context.clubs, sink, [&](std::size_t index) {
                 DbTeam club = EditorClub(context.seed, index);
                 club.players.clear();
                 std::string text = ClubText(club);
                 const std::size_t at = text.find(R"("players":[])");
                 return text.replace(at, std::string_view(R"("players":[])").size(), players);
             });
         }}},
        {{"long-texts", "clubs with names of 250 characters and 40 players each", 20'000},
         ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 DbTeam club = EditorClub(seed, index);
                 RandomGenerator random = ClubRandom(seed + 1, index);
                 club.players = Squad(random, 40);
                 for (std::string* text : {&club.shortName, &club.longName, &club.coach}) {
                     text->resize(250, 'l');
                 }
                 return club;
             };
         }}},
        {{"editor", "clubs as the editor makes them (one country, 20 to 26 players)", 200},
         ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) { return EditorClub(seed, index); };
         }}},
        {{"editors-most",
          "clubs at the editor's limits (50 players, every name at its longest in three-byte characters)", 10'000},
         ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) { return EditorsMost(seed, index); };
         }}},
        {{"editors-most-logos", "the same, with 32 MB of picked logos", 10'000}, ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 DbTeam club = EditorsMost(seed, index);
                 if ((index + 1) * CrestNoiseBytes() <= EditorLimits::LOGO_BYTES_MAX) {
                     club.savedLogoBytes = CrestNoise(seed, index);
                 }
                 return club;
             };
         }}},
        {{"same-id", "clubs with the ID ENG001 and 100 players of 256-byte names", 1'000},
         ClubsMaker{[](const Context& context) { return LongSquads(context, 100, 256, "ENG001"); }}},
        {{"same-id-huge-squad", "an ENG001 of 1,000 players with names of 5,000 characters", 1},
         ClubsMaker{[](const Context& context) { return LongSquads(context, 1000, 5000, "ENG001"); }}},
        {{"long-squads", "clubs of 100 players with 256-byte names", 2'000},
         ClubsMaker{[](const Context& context) { return LongSquads(context, 100, 256, ""); }}},
        {{"long-squads-abroad",
          "clubs of 100 players with 256-byte names over half the game's countries, by the seed's evenness", 4'500},
         ClubsMaker{LongSquadsAbroad}},
        {{"giant-logo", "clubs with a logo of 7071 by 7071 pixels in one colour", 1},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return FlatPng(7071, QImage::Format_RGB888, index); });
         }}},
        {{"giant-logo-other-bytes", "the same pixels in other bytes", 1}, ClubsMaker{[](const Context& context) {
             return WithLogos(context,
                              [](std::size_t index) { return FlatPng(7071, QImage::Format_RGB888, index, 50); });
         }}},
        {{"full-logos", "clubs with logos picked at full size, 1 MB each", 48}, ClubsMaker{[](const Context& context) {
             return WithLogos(context, [seed = context.seed](std::size_t index) {
                 RandomGenerator random = ClubRandom(seed + 2, index);
                 return NoisePng(512, random);
             });
         }}},
        {{"crest-logos", "clubs with logos picked now, at 256 pixels", 60}, ClubsMaker{[](const Context& context) {
             return WithLogos(context, [seed = context.seed](std::size_t index) { return CrestNoise(seed, index); });
         }}},
        {{"blanks", "250 MB of blanks around an empty file", 0, false},
         RawMaker{[](const Context& context, const Files::Sink& sink) {
             Run(sink, ' ', std::size_t{125} << 20);
             sink(TeamFile::Write(context.header));
             Run(sink, '\n', std::size_t{125} << 20);
         }}},
        {{"long-text", "one text of 200 MB", 0, false}, RawMaker{[](const Context& context, const Files::Sink& sink) {
             const std::string json = TeamFile::Write(context.header);
             const std::size_t at =
                 json.find("\"fileDescription\":\"") + std::string_view("\"fileDescription\":\"").size();
             sink(std::string_view(json).substr(0, at));
             Run(sink, 'd', std::size_t{200} << 20);
             sink(std::string_view(json).substr(at));
         }}},
        {{"long-member", "one member name of 250 MB", 0, false},
         RawMaker{[](const Context& context, const Files::Sink& sink) {
             const std::string json = TeamFile::Write(context.header);
             sink("{\"");
             Run(sink, 'm', std::size_t{250} << 20);
             sink("\":0,");
             sink(std::string_view(json).substr(1));
         }}},
        {{"former-ids", "a club of the built-in world, changed, with 1,000 former IDs", 1},
         ClubsMaker{[](const Context& context) {
             return [&world = context.world](std::size_t index) {
                 DbTeam club = world.AllTeams.at(index);
                 club.coach += " Jr";
                 club.teamVersion = EDITED_VERSION;
                 club.wasEdited = true;
                 for (int i = 0; i < 1000; ++i) {
                     club.previousTeamIDs.push_back("OLD" + std::to_string(index) + '-' + std::to_string(i));
                 }
                 return club;
             };
         }}},
        {{"namesakes", "clubs of one name", 1'002}, ClubsMaker{[](const Context& context) {
             return NamedBy(context, [](std::size_t) { return std::string("Namesake United"); });
         }}},
        {{"namesakes-former-ids", "clubs of one name, each with 1,000 former IDs", 2'000},
         ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 return WithFormerIDs(NamesakeOf(seed, index), seed, index);
             };
         }}},
        {{"unedited-namesakes", "clubs of one name as the game brings them, never edited, each with 1,000 former IDs",
          2'000},
         ClubsMaker{[](const Context& context) {
             return [seed = context.seed](std::size_t index) {
                 return WithFormerIDs(AsTheGameBringsIt(NamesakeOf(seed, index), index), seed, index);
             };
         }}},
        {{"never-edited", "clubs of one country as the game brings them, never edited", 20'000},
         ClubsMaker{[](const Context& context) {
             return
                 [seed = context.seed](std::size_t index) { return AsTheGameBringsIt(EditorClub(seed, index), index); };
         }}},
        {{"marks", "clubs whose names are 255 bytes of accents that canonical ordering reorders", 20'000},
         ClubsMaker{[](const Context& context) { return NamedBy(context, Marks); }}},
        {{"hangul", "clubs whose names are 255 bytes of Hangul syllables", 20'000},
         ClubsMaker{[](const Context& context) { return NamedBy(context, Hangul); }}},
        {{"plain-names", "clubs whose names are 256 plain bytes", 20'000},
         ClubsMaker{[](const Context& context) { return NamedBy(context, Plain); }}},
        {{"grey16-logos", "clubs with a logo that is a 16-bit grey PNG of 5,790 by 5,790 pixels", 8},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context,
                              [](std::size_t index) { return FlatPng(5790, QImage::Format_Grayscale16, index); });
         }}},
        {{"scans-jpeg-logos", "clubs with a logo that is a baseline JPEG of 7,071 by 7,071 pixels, a scan a component",
          8},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return SeparateScansJpeg(7071, index); });
         }}},
        {{"many-scans-logos",
          "clubs with a logo that is a progressive grey JPEG of 7,071 by 7,071 pixels in 1,000 scans", 8},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return ManyScansJpeg(7071, false, 1000, 0, index); });
         }}},
        {{"unmarked-restarts-logos", "the same with a restart after every block and none of its markers", 8},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return ManyScansJpeg(7071, false, 1000, 1, index); });
         }}},
        {{"many-scans-colour-logos",
          "clubs with a logo that is a progressive 4:2:0 JPEG of 5,000 pixels in 1,000 scans", 8},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context, [](std::size_t index) { return ManyScansJpeg(5000, true, 1000, 0, index); });
         }}},
        {{"padded-logo", "clubs with a logo that is a PNG of 64 pixels followed by zero bytes, of megabytes given", 1,
          true, 120},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context,
                              [bytes = context.logoBytes](std::size_t index) { return PaddedPng(index, bytes); });
         }}},
        {{"text-chunks-logo", "clubs with a logo that is a PNG of 64 pixels with text chunks, of megabytes given", 1,
          true, 18},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context,
                              [bytes = context.logoBytes](std::size_t index) { return TextChunksPng(index, bytes); });
         }}},
        {{"quant-tables-logo",
          "clubs with a logo that is a JPEG of 64 pixels with one quantisation table repeated, of megabytes given", 1,
          true, 100},
         ClubsMaker{[](const Context& context) {
             return WithLogos(context,
                              [bytes = context.logoBytes](std::size_t index) { return QuantTablesJpeg(index, bytes); });
         }}},
    };
    return entries;
}

}  // namespace

const std::vector<TeamShapes::Shape>& TeamShapes::All() {
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> all;
        for (const Entry& entry : Entries()) {
            all.push_back(entry.shape);
        }
        return all;
    }();
    return shapes;
}

std::uintmax_t TeamShapes::Make(const std::string& name, const Path& out, std::optional<std::size_t> clubs,
                                std::uint64_t seed, std::optional<std::size_t> megabytes) {
    const auto entry = std::ranges::find(Entries(), name, [](const Entry& each) { return each.shape.name; });
    if (entry == Entries().end()) {
        std::string names;
        for (const Shape& shape : All()) {
            names += (names.empty() ? "" : ", ") + shape.name;
        }
        throw std::invalid_argument("no shape " + name + "; there are " + names);
    }
    const DbTeams world = LoadAndSavingTeams::BuiltInTeams();
    const std::size_t count =
        entry->shape.takesClubs ? clubs.value_or(entry->shape.defaultClubs) : world.AllTeams.size();
    DbTeams header = Header(world);
    header.fileTitle = entry->shape.what;
    header.fileName = name;
    header.teamsCount = static_cast<int>(count);
    const Context context{world, header, count, seed, megabytes.value_or(entry->shape.defaultMegabytes) << 20};
    if (const auto* raw = std::get_if<RawMaker>(&entry->maker)) {
        Files::WriteSafely(out, [&](const Files::Sink& sink) { raw->write(context, sink); });
    } else {
        TeamFile::GradualWriter writer(header, count, std::get<ClubsMaker>(entry->maker).clubs(context));
        Files::WriteSafely(out, [&writer](const Files::Sink& sink) { writer.WriteSome(sink, [] { return false; }); });
    }
    return Files::Size(out).value_or(0);
}
