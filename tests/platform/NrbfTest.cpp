/*
 * Writes small object graphs as NRBF bytes, reads them back and feeds the reader broken ones. The
 * sample types name their members in Serialize, which serves both directions; values and
 * unique_ptr members own their objects, while raw pointers are links to objects owned elsewhere in
 * the same graph. Written turns a root into bytes, and ErrorOfReading turns a failed read into its
 * message. Int, Text and Graph build the expected or damaged bytes by hand, without the writer
 * under test.
 */
#include <array>
#include <deque>
#include <map>

#include <gtest/gtest.h>

#include "platform/Color.h"
#include "platform/nrbf/Nrbf.h"
#include "platform/nrbf/TextGraph.h"

using namespace std::string_literals;

namespace Sample {

// Holds 0 and 1, so a 2 in a file must be refused as out of range.
enum class Foot { Left, Right };

// Declared ahead because players and clubs point at each other.
struct Club;

struct Ground {
    int seats = 5000;
    // The name is part of the file: the test of the written records spells out "seats" byte for
    // byte.
    void Serialize(auto& archive) { archive("seats", seats); }
};

struct Footballer {
    std::string name;
    Foot foot = Foot::Left;
    Club* club = nullptr;
    // May point at a value inside another object, as the sample does with the ground held within
    // its club.
    const Ground* debutGround = nullptr;

    void Serialize(auto& archive) {
        archive("name", name);
        archive("foot", foot);
        archive("club", club);
        archive("debutGround", debutGround);
    }
};

struct Club {
    Ground ground;
    // Links, which may be null and may name one player twice.
    std::vector<Footballer*> squad;
    std::optional<std::int64_t> loan;
    std::optional<Ground> plannedGround;
    std::array<float, 2> form{};
    std::deque<std::string> honours;
    std::map<std::int64_t, std::vector<Ground>> pastGrounds;
    Color colour{};
    DateTime founded{};

    void Serialize(auto& archive) {
        archive("ground", ground);
        archive("squad", squad);
        archive("loan", loan);
        archive("plannedGround", plannedGround);
        archive("form", form);
        archive("honours", honours);
        archive("pastGrounds", pastGrounds);
        archive("colour", colour);
        archive("founded", founded);
    }
};

struct League {
    std::vector<std::unique_ptr<Footballer>> players;
    std::vector<std::unique_ptr<Club>> clubs;

    void Serialize(auto& archive) {
        // Players come first, so their links to clubs are met before the clubs member is reached.
        archive("players", players);
        archive("clubs", clubs);
    }
};

struct Chain {
    // Each link owns the next, so a file can ask for any depth of nesting.
    std::unique_ptr<Chain> next;
    void Serialize(auto& archive) { archive("next", next); }
};

/// One class as two releases of the game list it: the name in a file leaves the template argument out.
template <int RELEASE>
struct Record {
    int kept = 0;
    int added = 7;
    // Two objects, so that skipping this member means passing over whole records and not just a
    // number.
    std::vector<Ground> dropped{{}, {}};

    void Serialize(auto& archive) {
        if constexpr (RELEASE == 1) {
            archive("dropped", dropped);
        } else {
            archive("added", added);
        }
        archive("kept", kept);
    }
};

}  // namespace Sample

namespace {

using namespace Sample;

template <class T>
std::string Written(const T& root) {
    std::string bytes;
    Nrbf::Write(bytes, root);
    return bytes;
}

template <class T>
std::string ErrorOfReading(std::string_view bytes) {
    try {
        // The braces give an int or an enum a value of 0 before the read.
        T root{};
        Nrbf::Read(bytes, root);
        return "no error";
    } catch (const Nrbf::Error& error) {
        return error.what();
    }
}

std::string Int(std::int32_t number) {
    // The four bytes as they lie in memory, which match the file's order on a little-endian
    // machine: 300 gives 2C 01 00 00.
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string Text(const std::string& text) {
    // One byte of length holds for up to 127 bytes; a longer text needs a length of several bytes.
    return static_cast<char>(text.size()) + text;
}

std::string Graph(const std::string& records) {
    // The root has id 1, so the first record passed in must carry it. The s suffix keeps the zero
    // byte, which a plain literal would end at.
    return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + records + "\x0B";
}

std::string Repeated(const std::string& bytes, int times) {
    std::string result;
    while (times-- > 0) {
        result += bytes;
    }
    return result;
}

League SampleLeague() {
    League league;
    // The club lives on the heap, so this reference and the links to it stay good when the vector
    // grows or the league is returned.
    Club& club = *league.clubs.emplace_back(std::make_unique<Club>());
    club.ground.seats = 40000;
    club.loan = 5'000'000'000;
    club.form = {0.25f, -1.5f};
    // The 300 characters need a length of two bytes.
    club.honours = {"Taça", std::string(300, 'x')};
    club.pastGrounds[1902] = {{100}, {200}};
    club.colour = Color::FromBytes(10, 20, 30);
    club.founded = *DateTime::From(1902, 3, 6);
    league.players.push_back(std::make_unique<Footballer>(Footballer{"João", Foot::Right, &club, &club.ground}));
    league.players.push_back(std::make_unique<Footballer>());
    club.squad = {league.players[0].get(), nullptr, league.players[0].get()};
    return league;
}

TEST(Nrbf, WritesThePublishedRecords) {
    EXPECT_EQ(Written("hi"s), Graph("\x06" + Int(1) + Text("hi")));
    // A bare number is written as an object with one member, m_value.
    EXPECT_EQ(Written(7),
              Graph("\x04" + Int(1) + Text("System.Int32") + Int(1) + Text("m_value") + "\0\x08"s + Int(7)));
    EXPECT_EQ(Written(std::vector{3, 4}), Graph("\x0F" + Int(1) + Int(2) + "\x08" + Int(3) + Int(4)));

    const std::string library = "\x0C" + Int(2) + Text("Zubafon");
    // The library took id 2, so the first ground gets 3.
    const std::string first = "\x05" + Int(3) + Text("Sample::Ground") + Int(1) + Text("seats") + "\0\x08"s + Int(2);
    // The second ground repeats no names: it gives its own id, 4, and points to the class
    // described at 3.
    const std::string second = "\x01" + Int(4) + Int(3);
    EXPECT_EQ(Written(std::vector<Ground>{{8}, {9}}),
              Graph(library + "\x10" + Int(1) + Int(2) + first + Int(8) + second + Int(9)));
}

TEST(Nrbf, GraphsFollowOneAnotherAndComeBackWithTheirLinks) {
    const std::string file = Written("version"s) + Written(1.5) + Written(SampleLeague()) + Written(true);
    std::string_view bytes = file;
    EXPECT_EQ(Nrbf::Read<std::string>(bytes), "version");
    // Passes over the 1.5 without being told its type.
    Nrbf::Skip(bytes);
    League league;
    Nrbf::Read(bytes, league);
    EXPECT_TRUE(Nrbf::Read<bool>(bytes));
    // Nothing is left over, so the reads and the skip together took exactly the four graphs.
    EXPECT_TRUE(bytes.empty());

    const Club& club = *league.clubs.at(0);
    const Footballer& player = *league.players.at(0);
    EXPECT_EQ(player.name, "João");
    EXPECT_EQ(player.club, &club);
    EXPECT_EQ(player.debutGround, &club.ground);
    EXPECT_EQ(club.squad.at(2), &player);
    EXPECT_EQ(club.pastGrounds.at(1902).at(1).seats, 200);
    // Writing again compares the members not checked one by one, such as the form and the colour.
    EXPECT_EQ(Written(league), Written(SampleLeague()));
}

TEST(Nrbf, MissingMembersKeepTheirDefaultAndUnknownOnesAreSkipped) {
    const std::string file = Written(Record<1>{.kept = 3});
    std::string_view bytes = file;
    const auto record = Nrbf::Read<Record<2>>(bytes);
    EXPECT_EQ(record.kept, 3);
    EXPECT_EQ(record.added, 7);
}

TEST(Nrbf, RefusesToWriteALinkThatLeavesTheGraph) {
    League league = SampleLeague();
    Club stranger;
    // The stranger is owned by nothing in the league, so the link has no object to lead to.
    league.players[1]->club = &stranger;
    std::string bytes = "before";
    EXPECT_THROW(Nrbf::Write(bytes, league), Nrbf::Error);
    // A failed write leaves the output as it was.
    EXPECT_EQ(bytes, "before");
}

TEST(Nrbf, RefusesHostileGraphs) {
    const auto array = [](int length) { return "\x10" + Int(1) + Int(length); };
    const auto reference = [](int id) { return "\x09" + Int(id); };
    const auto object = [](int id, const std::string& name, const std::string& member) {
        // The member's value is not included: the caller appends it, such as 0x0A for null.
        return "\x05" + Int(id) + Text(name) + Int(1) + Text(member) + "\x02" + Int(2);
    };
    const std::string ground = object(3, "Sample::Ground", "other") + "\x0A";
    // The three length bytes hold seven bits each, lowest first: 4 shifted left by 14 is 65,536.
    const std::string longText = "\x06" + Int(3) + "\x80\x80\x04" + std::string(65536, 'x');
    std::string chain = object(1, "Sample::Chain", "next");
    // Each record is the value of the one before it, which makes a chain nearly 100,000 deep. Ids
    // start at 3, since the first record uses 1 for itself and 2 for its library.
    for (int id = 3; id < 100'000; ++id) {
        chain += "\x01" + Int(id) + Int(1);
    }

    using Grounds = std::vector<Ground>;
    const std::pair<std::string, std::string> CASES[] = {
        {ErrorOfReading<Grounds>("PK\x03\x04 not ours"), "unknown file format"},
        {ErrorOfReading<Grounds>(Graph(array(2'000'000'000) + "\x0E" + Int(2'000'000'000))), "longer than the data"},
        {ErrorOfReading<Grounds>(Graph(array(1) + "\x0D\x02")), "more empty values"},
        {ErrorOfReading<Grounds>(Graph(array(1) + reference(9))), "leads nowhere"},
        {ErrorOfReading<Grounds>(Graph(array(2) + ground + ground)), "same id"},
        {ErrorOfReading<Grounds>(Graph(array(2) + ground + reference(3))), "two owners"},
        {ErrorOfReading<Club>(Written(Ground{})), "wrong class"},
        {ErrorOfReading<int>(Written(1.5)), "wrong type"},
        {ErrorOfReading<Foot>(Written(2)), "out of range"},
        {ErrorOfReading<std::array<int, 3>>(Written(std::vector{1, 2})), "wrong length"},
        {ErrorOfReading<std::pair<Ground, Club*>>(Graph(array(2) + ground + reference(3))), "wrong kind of object"},
        {ErrorOfReading<Chain>(Graph(chain + "\x0A")), "nested too deeply"},
        {ErrorOfReading<std::vector<std::string>>(Graph(array(1001) + longText + Repeated(reference(3), 1000))),
         "too much memory"},
    };
    // The last case is about 70 KB, yet a copy of the text for each of its 1,001 entries would
    // take over 65 MB.
    for (const auto& [error, expected] : CASES) {
        EXPECT_NE(error.find(expected), std::string::npos) << error << " instead of " << expected;
    }
}

TEST(Nrbf, EveryCutIsAnErrorAndNoChangedByteIsACrash) {
    const std::string file = Written(SampleLeague());
    for (std::size_t place = 0; place < file.size(); ++place) {
        EXPECT_NE(ErrorOfReading<League>(file.substr(0, place)), "no error") << place;
        for (const int flippedBits : {0x01, 0x08, 0xFF}) {
            std::string damaged = file;
            damaged[place] = static_cast<char>(damaged[place] ^ flippedBits);
            // The result is not compared, since a changed byte can still make a valid graph, such
            // as another letter in a name.
            ErrorOfReading<League>(damaged);
        }
    }
}

TEST(Nrbf, AGraphOfOneTextIsFramedAndFoundAsWriteMakesIt) {
    // These lie on both sides of the steps where the length takes another byte: 127 fits in one,
    // 128 needs two, 16,384 three and 3,000,000 four.
    for (const std::size_t length : {0, 1, 127, 128, 16'383, 16'384, 3'000'000}) {
        const std::string text(length, 'x');
        std::string written;
        Nrbf::Write(written, text);
        const Nrbf::TextFrame frame = Nrbf::FrameOfText(length);
        EXPECT_EQ(frame.before + text + frame.after, written) << length;
        // The front of the graph is enough to find the text, so its end need not be there.
        const Nrbf::TextPlace place = Nrbf::FindText(written.substr(0, Nrbf::TEXT_FRONT_BYTES));
        EXPECT_EQ(place.offset, frame.before.size());
        EXPECT_EQ(place.length, length);
    }
    std::string number;
    Nrbf::Write(number, 42);
    // A length of 2 to the power 31 is one more than a signed 32-bit number holds.
    for (const std::string& notText : {number, Nrbf::FrameOfText(1U << 31).before.substr(0, 25), std::string()}) {
        EXPECT_THROW(Nrbf::FindText(notText), Nrbf::Error);
    }
}

}  // namespace
