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

/// The byte offset and type of every number in the whole graphs at the front of the file.
std::vector<ParsedGraph::Value> NumbersOf(std::string_view file) {
    std::vector<ParsedGraph::Value> numbers;
    try {
        for (std::size_t start = 0; start < file.size();) {
            const ParsedGraph graph(file.substr(start));
            for (ParsedGraph::Value value : graph.Values()) {
                if (value.kind == ParsedGraph::Kind::Primitive) {
                    value.at += static_cast<std::uint32_t>(start);
                    numbers.push_back(value);
                }
            }
            start += graph.ByteCount();
        }
    } catch (const Nrbf::Error&) {
        // Those before the damage will do.
    }
    return numbers;
}

template <class T>
void ChangeNumber(char* place, RandomGenerator& random) {
    constexpr double EDGES[] = {0, 1, -1, 2, 3, 5, 11, 20, 38, 99, 100, -100, 1e5, 1e6, -1e6, 1e9, 1e12, 9e14, -9e14};
    const double edge = EDGES[random.Range(0, std::size(EDGES))];
    const T number = static_cast<T>(static_cast<std::int64_t>(edge));
    std::memcpy(place, &number, sizeof number);
}

void ChangeANumber(std::string& file, RandomGenerator& random) {
    const std::vector<ParsedGraph::Value> numbers = NumbersOf(file);
    if (numbers.empty()) {
        return;
    }
    const ParsedGraph::Value number = numbers[random.Range(0, static_cast<int>(numbers.size()))];
    char* place = &file[number.at];
    switch (number.primitive) {
        case Nrbf::PrimitiveType::Int32:
            ChangeNumber<std::int32_t>(place, random);
            break;
        case Nrbf::PrimitiveType::Int64:
            ChangeNumber<std::int64_t>(place, random);
            break;
        case Nrbf::PrimitiveType::Single:
            ChangeNumber<float>(place, random);
            break;
        case Nrbf::PrimitiveType::Double:
            ChangeNumber<double>(place, random);
            break;
        default:
            ChangeNumber<std::int8_t>(place, random);
    }
}

/// Empties a link, or leads it where the next one leads, which is often an object of the same class.
void ChangeALink(std::string& file, RandomGenerator& random) {
    const char code = static_cast<char>(Nrbf::RecordType::MemberReference);
    const std::size_t link = file.find(code, random.Range(0, static_cast<int>(file.size())));
    if (link == std::string::npos) {
        return;
    }
    const std::size_t other = file.find(code, link + REFERENCE_BYTES + random.Range(0, 2) * random.Range(0, 4000));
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
    const int kind = random.Range(0, 4);
    if (kind == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::string file(AsText(data, size));
    (kind == 1 ? ChangeALink : ChangeANumber)(file, random);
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
