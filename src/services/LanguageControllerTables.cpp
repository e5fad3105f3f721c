#include <algorithm>

#include "platform/Log.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"

/// A key and its texts. Empty cells are dropped, so the texts after one move to the left.
struct LanguageController::TableRow {
    std::vector<std::string> cells;

    const std::string& Key() const { return cells[0]; }
    bool IsAlias() const { return cells[1].starts_with('*'); }
    std::string Reference() const {
        return cells[1].substr(std::min(cells[1].find_first_not_of('*'), cells[1].size()));
    }
};

namespace {

std::vector<std::string> NonEmptyLines(const std::string& table) {
    return Text::Split(Text::Replace(table, "\r\n", "\n"), '\n', Text::EmptyPieces::Drop);
}

}  // namespace

void LanguageController::Fill_Translation() {
    translations.clear();
    const std::vector<std::string> lines = NonEmptyLines(translationMainFile);
    if (lines.size() < 2) {
        Log::Error("Translation Main File empty!");
        return;
    }
    columns = Text::Split(lines[0], ';');
    columns.erase(columns.begin());

    if (LoadTable(translationMainFile)) {
        if (translationTempFile) {
            LoadTable(*translationTempFile);
        } else {
            Log::Warning("translationTempFile is not assigned. Skipping temp file translations.");
        }
    }
    Text::SetCulture(activeLanguage);
    Util::UpdateLanguage();
}

bool LanguageController::LoadTable(const std::string& table) {
    const std::vector<std::string> lines = NonEmptyLines(table);
    const std::vector<std::string> header = Text::Split(lines.empty() ? "" : lines[0], ';');
    // Aliases come second, so that one may name any key that has texts of its own.
    for (const bool aliases : {false, true}) {
        for (std::size_t line = 1; line < lines.size(); ++line) {
            const TableRow row{Text::Split(lines[line], ';', Text::EmptyPieces::Drop)};
            if (row.cells.size() < 2 || row.IsAlias() != aliases) {
                continue;
            }
            try {
                AddTranslation(row.Key(), aliases ? GetReferenceTranslation(row.Reference()) : TextsOf(row, header));
            } catch (const std::runtime_error& failure) {
                Log::Error("Fill_Translation() Exception. Line={0}\nKey={1}\n{2}", line + 1, row.Key(), failure.what());
                return false;
            }
        }
    }
    return true;
}

LocalizationObject LanguageController::TextsOf(const TableRow& row, const std::vector<std::string>& header) const {
    LocalizationObject texts(columns.size());
    for (std::size_t cell = 1; cell < header.size(); ++cell) {
        const std::size_t column = ColumnOf(header[cell]);
        if (cell >= row.cells.size()) {
            Log::Warning("There is no translation for {0} for the language {1}", row.Key(), header[cell]);
        } else if (column == columns.size()) {
            Log::Error("The language {0} is not on the Main File", header[cell]);
        } else if (texts[column]) {
            throw std::runtime_error("The header names the language " + header[cell] + " twice");
        } else {
            texts[column] = row.cells[cell];
        }
    }
    return texts;
}

const LocalizationObject& LanguageController::GetReferenceTranslation(const std::string& key) const {
    const auto entry = translations.find(key);
    if (entry == translations.end()) {
        throw std::runtime_error("The key reference '" + key + "' does not exist!");
    }
    return entry->second;
}

void LanguageController::AddTranslation(const std::string& key, LocalizationObject texts) {
    if (!translations.try_emplace(key, std::move(texts)).second) {
        Log::Warning("The translation for {0} already exists!", key);
    }
}
