// A save file is either refused, or its career survives its next match day.

#include <cstring>
#include <fstream>

#include "Fuzzer.h"
#include "engine/save/SavedGames.h"
#include "platform/nrbf/ParsedGraph.h"
#include "support/TestCareer.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Nrbf::ParsedGraph;

constexpr std::size_t REFERENCE_BYTES = 5;

TestCareer* career = nullptr;

int Pick(RandomGenerator& random, std::size_t count) {
    return random.Range(0, static_cast<int>(count));
}

template <class T>
void PutNumber(char* place, std::int64_t value) {
    const T number = static_cast<T>(value);
    std::memcpy(place, &number, sizeof number);
}

void PutNumber(char* graphStart, ParsedGraph::Value number, std::int64_t value) {
    char* place = graphStart + number.at;
    switch (number.primitive) {
        case Nrbf::PrimitiveType::None:
            break;
        case Nrbf::PrimitiveType::Int32:
            return PutNumber<std::int32_t>(place, value);
        case Nrbf::PrimitiveType::Int64:
            return PutNumber<std::int64_t>(place, value);
        case Nrbf::PrimitiveType::Single:
            return PutNumber<float>(place, value);
        case Nrbf::PrimitiveType::Double:
            return PutNumber<double>(place, value);
        default:
            return PutNumber<std::int8_t>(place, value);
    }
}

/// Objects with the same members, of a kind drawn so that rare classes come up as often as players do.
std::vector<ParsedGraph::Object> DrawAKind(const ParsedGraph& graph, RandomGenerator& random) {
    std::vector<std::vector<ParsedGraph::Object>> kinds;
    std::map<std::pair<ParsedGraph::Kind, std::uint32_t>, std::size_t> places;
    for (const ParsedGraph::Object& object : graph.Objects()) {
        const bool isClass = object.kind == ParsedGraph::Kind::Class;
        if (isClass || object.kind == ParsedGraph::Kind::PrimitiveArray) {
            const auto [place, isNew] =
                places.try_emplace({object.kind, isClass ? object.layout : object.count}, kinds.size());
            (isNew ? kinds.emplace_back() : kinds[place->second]).push_back(object);
        }
    }
    return kinds.empty() ? std::vector<ParsedGraph::Object>() : kinds[Pick(random, kinds.size())];
}

/// Gives one member a value at some edge, in one object or in all of its kind.
void ChangeAMember(char* graphStart, const ParsedGraph& graph, RandomGenerator& random) {
    constexpr double EDGES[] = {0, 1, -1, 2, 3, 5, 11, 20, 38, 99, 100, -100, 1e5, 1e6, -1e6, 1e9, 9e11, 9e14, -9e14};
    std::vector<ParsedGraph::Object> objects = DrawAKind(graph, random);
    if (objects.empty() || objects[0].count == 0) {
        return;
    }
    if (Pick(random, 2) == 0) {
        objects = {objects[Pick(random, objects.size())]};
    }
    const int member = Pick(random, objects[0].count);
    const auto value = static_cast<std::int64_t>(EDGES[Pick(random, std::size(EDGES))]);
    for (const ParsedGraph::Object& object : objects) {
        PutNumber(graphStart, graph.ValueOf(object, member), value);
    }
}

/// Mostly in the world, which is the last item.
void ChangeNumbers(std::string& file, RandomGenerator& random) try {
    constexpr std::size_t ITEMS_PER_CHANGE = 100;
    for (std::size_t start = 0; start < file.size();) {
        const ParsedGraph graph(std::string_view(file).substr(start));
        const std::size_t end = start + graph.ByteCount();
        if (end == file.size() || Pick(random, ITEMS_PER_CHANGE) == 0) {
            ChangeAMember(&file[start], graph, random);
        }
        start = end;
    }
} catch (const Nrbf::Error&) {  // NOLINT(bugprone-empty-catch)
    // An earlier change has broken the records, and the input is damaged enough.
}

/// Empties a link, or leads it where the next one leads, which is often an object of the same class.
void ChangeALink(std::string& file, RandomGenerator& random) {
    const char code = static_cast<char>(Nrbf::RecordType::MemberReference);
    const std::size_t link = file.find(code, Pick(random, file.size()));
    if (link == std::string::npos) {
        return;
    }
    const std::size_t other =
        file.find(code, link + REFERENCE_BYTES + static_cast<std::size_t>(random.Range(0, 2) * random.Range(0, 4000)));
    const bool empties = other == std::string::npos || random.Range(0, 2) == 0;
    file.replace(link, REFERENCE_BYTES,
                 empties ? std::string(1, static_cast<char>(Nrbf::RecordType::ObjectNull))
                         : file.substr(other, REFERENCE_BYTES));
}

}  // namespace

/// The seeds are a tiny career on each day of its second season.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    StartQt();
    static TestCareer tinyCareer(SmallWorld({"ENG", "ESP"}, 4));
    career = &tinyCareer;
    career->screens.notesShown = false;
    career->NewGame({.humanCoaches = {"Ana"}, .teamsPerDivision = 2});
    career->PlaySeasons(1);
    for (const int season = career->Season(); career->Season() == season; career->PlayDays(1)) {
        career->data.SaveGame(true);
        WriteSeed(*argc, *argv, fmt::format("day-{0}", career->Day()),
                  Files::Read(SavedGames::PathOf(career->data.saveFileName)).value());
    }
    return 0;
}

/// Blind changes to the bytes seldom get past the parser, so most changes keep the records whole.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomGenerator random(seed);
    const int kind = Pick(random, 6);
    if (kind == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::string file(AsText(data, size));
    (kind == 1 ? ChangeALink : ChangeNumbers)(file, random);
    return file.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Path file = SavedGames::PathOf("Input");
    std::ofstream(file, std::ios::binary) << AsText(data, size);
    career->game.reset();
    Util::randGenerator.Seed(1);
    Random::generator.Seed(2);

    DataManager::CheckSaveGameVersionAndGetShortInfo(file);
    if (!career->data.LoadGame(file)) {
        career->PlayDays(1);
    }
    return 0;
}
