#include "Namer.h"

#include <stdexcept>

#include <QString>

namespace {

/// A career cuts longer short names, so a club whose marked name is longer goes by its bare town. Lengths count
/// UTF-16 units, as the game's do.
constexpr int SHORT_NAME_LENGTH_MAX = 15;
/// A career cuts longer club names.
constexpr int LONG_NAME_LENGTH_MAX = 30;
/// A town that even alone would not fit a short name is drawn again this often before the table counts as faulty.
constexpr int TOWN_DRAWS_MAX = 100;
/// Only a world far larger than the built-in one runs out of names; it then numbers them.
constexpr int TRIES_BEFORE_NUMBERING = 30;

Lists ReadCulture(const std::string& name) {
    Lists lists = ReadLists("names/" + name + ".txt");
    if (lists.contains("base")) {
        lists.merge(ReadCulture(ListNamed(lists, "base").front()));
    }
    lists.try_emplace("player", Words{"{person}"});
    return lists;
}

/// Whether a town's halves meet in a way no language would spell, as in "Fenn" + "nick" or "Ben" + "ben".
bool Stutters(const std::string& head, const std::string& tail) {
    constexpr std::size_t SYLLABLE = 3;
    const QString left = QString::fromStdString(head).toLower();
    const QString right = QString::fromStdString(tail);
    if (left.isEmpty() || !left.back().isLetter() || !right.front().isLower()) {
        return false;
    }
    return left.back() == right.front() || left.contains(right.left(SYLLABLE));
}

}  // namespace

Namer::Namer() {
    const Words& realTowns = ListNamed(takenNames, "towns");
    const Words& realPeople = ListNamed(takenNames, "people");
    towns.insert(realTowns.begin(), realTowns.end());
    coaches.insert(realPeople.begin(), realPeople.end());
}

void Namer::BeginCountry(const std::string& countryCode) {
    const Words& realPeople = ListNamed(takenNames, "people");
    country = countryCode;
    players = NameSet(realPeople.begin(), realPeople.end());
    dice = Dice("names of " + countryCode);
    packs.clear();
}

ClubNames Namer::Club() {
    const std::string town = ShortTown();
    QString pattern = QString::fromStdString(dice.Pick(ListNamed(Culture(country), "club")));
    pattern.replace("{town}", QString::fromStdString(town));

    // Brackets mark the part of the full name that the club goes by.
    const QString marked = pattern.section('[', 1).section(']', 0, 0);
    const bool goesByTown = marked.isEmpty() || marked.size() > SHORT_NAME_LENGTH_MAX;
    pattern.remove('[').remove(']');
    return {.town = town,
            .shortName = goesByTown ? town : marked.toStdString(),
            .longName = pattern.size() > LONG_NAME_LENGTH_MAX ? town + " FC" : pattern.toStdString()};
}

std::string Namer::ShortTown() {
    for (int draw = 0; draw < TOWN_DRAWS_MAX; ++draw) {
        std::string town = Unused(country, "town", towns);
        if (QString::fromStdString(town).size() <= SHORT_NAME_LENGTH_MAX) {
            return town;
        }
    }
    throw std::runtime_error("the towns of " + country + " are too long for a club's short name");
}

std::string Namer::Coach() {
    std::string name;
    do {
        name = Unused(country, "person", coaches);
    } while (!players.insert(name).second);
    return name;
}

std::string Namer::Player(const std::string& nationality) {
    return Unused(nationality, "player", players);
}

const Lists& Namer::Culture(const std::string& countryCode) {
    Lists& culture = cultures[countryCode];
    if (culture.empty()) {
        const std::string name = ListHolding(cultureCountries, countryCode);
        if (name.empty()) {
            throw std::runtime_error("cultures.txt does not list " + countryCode);
        }
        culture = ReadCulture(name);
    }
    return culture;
}

/// Gives an empty text when the drawn pieces do not go together.
std::string Namer::Expand(const std::string& countryCode, const std::string& list) {
    const Words& items = ListNamed(Culture(countryCode), list);
    Words& pack = packs[&items];
    if (pack.empty()) {
        pack = items;
        dice.Shuffle(pack);
    }
    std::string text = std::move(pack.back());
    pack.pop_back();

    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        const auto length = text.find('}', open) - open + 1;
        const std::string piece = Expand(countryCode, text.substr(open + 1, length - 2));
        if (piece.empty() || Stutters(text.substr(0, open), piece) || text.starts_with(piece + " ")) {
            return {};
        }
        text.replace(open, length, piece);
    }
    return text;
}

std::string Namer::Unused(const std::string& countryCode, const std::string& list, NameSet& used) {
    for (int attempt = 0;; ++attempt) {
        std::string name = Expand(countryCode, list);
        if (name.empty()) {
            continue;
        }
        if (attempt >= TRIES_BEFORE_NUMBERING) {
            name += " " + std::to_string(attempt - TRIES_BEFORE_NUMBERING + 2);
        }
        if (used.insert(name).second) {
            return name;
        }
    }
}
