/*
 * Gathers names into two maps when constructed: one by the game's own code from country-names.csv,
 * the other by ISO code from the iso-codes JSON file, with two gettext catalogues translating its
 * English names. Of prefers the first map and falls back on the second. The catalogues last only
 * as long as the constructor, since the translated texts are copied out of them.
 */
#include "CountryNames.h"

#include <cstdint>
#include <iostream>
#include <stdexcept>

#include <QByteArray>
#include <QtEndian>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "Tables.h"

namespace {

/// A gettext catalogue of country names. Slim system images leave these out; the names then stay in English.
class Catalogue {
public:
    explicit Catalogue(const std::string& locale) {
        const auto path = std::filesystem::path(LOCALES_FOLDER) / locale / "LC_MESSAGES/iso_3166-1.mo";
        if (!std::filesystem::exists(path)) {
            std::cerr << "make_world: warning: iso-codes has no \"" << locale << "\" names here; using English\n";
            // With no texts loaded, Translate hands back the English name it is given.
            return;
        }
        bytes = ReadFile(path);
        // Both tables keep the same order, so one index pairs an English text with its
        // translation.
        for (std::size_t entry = 0; entry < NumberAt(COUNT_AT); ++entry) {
            texts[TextAt(NumberAt(ORIGINALS_AT), entry)] = TextAt(NumberAt(TRANSLATIONS_AT), entry);
        }
    }

    std::string Translate(const std::string& english) const {
        const auto found = texts.find(english);
        return found == texts.end() ? english : found->second;
    }

private:
    static constexpr std::size_t COUNT_AT = 8;
    static constexpr std::size_t ORIGINALS_AT = 12;
    static constexpr std::size_t TRANSLATIONS_AT = 16;
    static constexpr std::size_t ENTRY_SIZE = 8;  ///< A length and an offset.

    std::size_t NumberAt(std::size_t offset) const { return qFromUnaligned<std::uint32_t>(&bytes.at(offset)); }

    std::string TextAt(std::size_t table, std::size_t entry) const {
        // Entry 2 of a table at 28 starts at 28 + 2 * 8 = 44, with the text's length at 44 and its
        // offset at 48.
        const std::size_t start = table + entry * ENTRY_SIZE;
        return bytes.substr(NumberAt(start + sizeof(std::uint32_t)), NumberAt(start));
    }

    std::string bytes;
    std::map<std::string, std::string> texts;
};

}  // namespace

CountryNames::CountryNames() {
    for (const Words& row : ReadRows("country-names.csv", ';', 4)) {
        byCode[row[0]] = {row[1], row[2], row[3]};
    }
    const Catalogue spanish("es");
    const Catalogue portuguese("pt_BR");
    const auto standard = nlohmann::json::parse(ReadFile(ISO_COUNTRIES_FILE));
    for (const auto& country : standard.at("3166-1")) {
        // The standard's codes are upper case, while those looked up here are lower case.
        const auto isoCode = QByteArray::fromStdString(country.at("alpha_2")).toLower().toStdString();
        const std::string name = country.at("name");
        byIsoCode[isoCode] = {name, spanish.Translate(name), portuguese.Translate(name)};
    }
}

std::array<std::string, 3> CountryNames::Of(const std::string& code, const std::string& isoCode) const {
    if (byCode.contains(code)) {
        return byCode.at(code);
    }
    const auto found = byIsoCode.find(isoCode);
    // A comma marks a formal, inverted name, such as "Bolivia, Plurinational State of", which must
    // get a row in country-names.csv. A country with neither such a row nor a known ISO code ends
    // here too.
    if (found == byIsoCode.end() || found->second[0].find(',') != std::string::npos) {
        throw std::runtime_error("country-names.csv needs an everyday name for " + code);
    }
    return found->second;
}
