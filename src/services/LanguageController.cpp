#include "services/LanguageController.h"

#include <algorithm>

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/DeviceInfo.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "services/util/Texts.h"

namespace {

constexpr std::string_view KEY_PREFIX = "ID:";

std::string Format(const std::string& text, const std::vector<std::string>& arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) {
        store.push_back(std::cref(argument));
    }
    return fmt::vformat(text, store);
}

}  // namespace

LanguageController::LanguageController()
    : LanguageController(std::string(Resources::Read("languages.csv").value_or("")) + Resources::Join("translations"),
                         std::optional<std::string>(Resources::Read("translations-temp.csv"))) {}

LanguageController::LanguageController(std::string mainTable, std::optional<std::string> temporaryTable)
    : translationMainFile(std::move(mainTable)), translationTempFile(std::move(temporaryTable)) {}

void LanguageController::StartController() {
    ReadActiveAndSupportedLanguages();
    Fill_Translation();
}

std::optional<std::string> LanguageController::ReadActiveAndSupportedLanguages() {
    ManageActiveLanguage({Util::ManageOption::ReadFromCache});
    const bool complete = ReadSupportedLanguages();
    const auto isSupported = [this] { return std::ranges::count(languagesSupported, activeLanguage) > 0; };
    if (activeLanguage.empty() || (complete && !isSupported())) {
        SetActiveAsDefaultLanguage();
    }
    if (!isSupported() && complete && !languagesSupported.empty()) {
        activeLanguage = languagesSupported.front();
    }
    return isSupported() ? std::optional(activeLanguage) : std::nullopt;
}

bool LanguageController::ReadSupportedLanguages() {
    languagesSupported.clear();
    languagesDesc.clear();
    const std::size_t endOfCodes = translationMainFile.find('\n');
    if (endOfCodes == std::string::npos) {
        return true;
    }
    const std::string_view table = translationMainFile;
    const std::string_view rest = table.substr(endOfCodes + 1);
    const std::vector<std::string> codes = Text::Split(table.substr(0, endOfCodes), ';');
    const std::vector<std::string> names = Text::Split(rest.substr(0, rest.find('\n')), ';');
    for (std::size_t column = 1; column < codes.size(); ++column) {
        if (column >= names.size()) {
            Log::Error("ReadSupportedLanguages() Exception. Line={0}\nThe language has no name", column + 1);
            return false;
        }
        languagesSupported.push_back(Text::Trim(codes[column]));
        languagesDesc.push_back(Text::Trim(names[column]));
    }
    return true;
}

void LanguageController::SetLanguage(const std::string& language) {
    activeLanguage = language;
    ManageActiveLanguage({Util::ManageOption::WriteToCache});
    Fill_Translation();
    languageChanged.Raise();
}

void LanguageController::SetActiveAsDefaultLanguage() {
    const std::string systemLanguage = DeviceInfo::SystemLanguage();
    activeLanguage = "EN";
    if (systemLanguage == "Spanish") {
        activeLanguage = "ES";
    } else if (systemLanguage == "Portuguese") {
        activeLanguage = "PT-BR";
    }
    ManageActiveLanguage({Util::ManageOption::WriteToCache});
}

void LanguageController::ManageActiveLanguage(const OptionPass& pass) {
    activeLanguage = Util::ManageOneSystemOption(pass, "activeLanguage", activeLanguage, activeLanguage);
}

std::size_t LanguageController::ColumnOf(const std::string& language) const {
    return std::ranges::find(columns, language) - columns.begin();
}

std::string LanguageController::Get_Translation(std::string_view key, const std::vector<std::string>& arguments) {
    const bool hasPrefix = key.starts_with(KEY_PREFIX) && key.size() > KEY_PREFIX.size();
    std::string bareKey(key.substr(hasPrefix ? KEY_PREFIX.size() : 0));
    const auto entry = instance->translations.find(Text::ToUpper(bareKey));
    if (entry == instance->translations.end()) {
        instance->keyMissing.Raise(key);
        return bareKey;
    }
    try {
        const std::string& text = entry->second.at(instance->ColumnOf(instance->activeLanguage)).value();
        return Text::Replace(arguments.empty() ? text : Format(text, arguments), "\\n", "\n");
    } catch (const std::exception& failure) {
        Log::Error("Get_Translation error: {0} ({1} in {2})", failure.what(), bareKey, instance->activeLanguage);
        return bareKey;
    }
}
