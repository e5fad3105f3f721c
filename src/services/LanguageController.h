#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/core.h>

#include "platform/Instance.h"
#include "platform/Signal.h"
#include "services/options/OptionDeclaration.h"

/// The texts of one key, by language column of the main table.
using LocalizationObject = std::vector<std::optional<std::string>>;

/// Every text the player reads is a key looked up here in the active language. The tables are rows of ";"-separated
/// cells: the language codes, the language names, then a key with its texts, or with "*OTHER_KEY" to share that key's.
class LanguageController : public Instance<LanguageController> {
public:
    /// With the tables that the game ships.
    LanguageController();
    LanguageController(std::string mainTable, std::optional<std::string> temporaryTable);

    void StartController();
    /// The active language's code, or nothing when the table has not even the default language.
    std::optional<std::string> ReadActiveAndSupportedLanguages();
    void Fill_Translation();
    bool TranslationsLoaded() const { return !translations.empty(); }
    const std::unordered_map<std::string, LocalizationObject>& Translations() const { return translations; }

    void SetLanguage(const std::string& language);
    void SetActiveAsDefaultLanguage();
    void ManageActiveLanguage(const OptionPass& pass);

    /// The key may start with "ID:" and be in any case. A key without a text gives itself, so finished texts pass.
    static std::string Get_Translation(std::string_view key, const std::vector<std::string>& arguments = {});

    template <class... Arguments>
        requires(sizeof...(Arguments) > 0 &&
                 ((std::is_arithmetic_v<Arguments> || std::is_convertible_v<Arguments, std::string_view>) && ...))
    static std::string Get_Translation(std::string_view key, const Arguments&... arguments) {
        return Get_Translation(key, std::vector<std::string>{fmt::format("{0}", arguments)...});
    }

    template <class... Arguments>
    static std::string SingularOrPlural(std::int64_t x, std::string_view singularKey, std::string_view pluralKey,
                                        const Arguments&... arguments) {
        return Get_Translation(x == 1 ? singularKey : pluralKey, arguments...);
    }

    std::string activeLanguage;                   ///< Such as "PT-BR".
    std::vector<std::string> languagesSupported;  ///< Codes, in column order.
    std::vector<std::string> languagesDesc;       ///< Each language's name for itself.

    Signal<> languageChanged;             ///< Open views and the world read their texts again.
    Signal<std::string_view> keyMissing;  ///< Raised with whatever was looked up in vain, as it was given.

private:
    struct TableRow;

    bool ReadSupportedLanguages();
    bool LoadTable(const std::string& table);
    LocalizationObject TextsOf(const TableRow& row, const std::vector<std::string>& header) const;
    const LocalizationObject& GetReferenceTranslation(const std::string& key) const;
    void AddTranslation(const std::string& key, LocalizationObject texts);
    std::size_t ColumnOf(const std::string& language) const;

    std::string translationMainFile;
    std::optional<std::string> translationTempFile;  ///< Additions that the main table has not taken in yet.
    std::vector<std::string> columns;                ///< The main table's language codes, as written.
    std::unordered_map<std::string, LocalizationObject> translations;
};

/// LanguageController::Get_Translation, for short.
template <class... Arguments>
std::string Translate(std::string_view key, const Arguments&... arguments) {
    return LanguageController::Get_Translation(key, arguments...);
}
