// The forms that the screen controller puts together itself: the options and the language picker.
#include "platform/SceneManager.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/ZubafonOptions.h"
#include "ui/ScreenController.h"
#include "ui/ZubView.h"

namespace {

constexpr double OPTIONS_DELAY_SECONDS = 0.25;

/// Declares one radio row for each language and gives the first that is checked; empty when none is.
std::string ManageLanguages(const OptionPass& pass, const std::vector<std::string>& codes) {
    const LanguageController& language = *LanguageController::instance;
    std::string firstChecked;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Code i takes description i, so codes must run in the same order as languagesDesc.
        const OptionDeclaration row{
            .key = codes[i],
            .displayName = language.languagesDesc.at(i),
            .sectionTitle = "ID:OPTIONS_LANGUAGEBUTTON",
            .flags = OPTION_KEPT + ZubParameterPermissions::EditablePublic + ZubParameterPermissions::RadioButton};
        // ManageOneOption stands to the left of && so that it runs for every code. With the empty
        // check first, the rows after the first checked one would be neither declared nor read.
        if (Util::ManageOneOption(pass, row, codes[i] == language.activeLanguage, false) && firstChecked.empty()) {
            firstChecked = codes[i];
        }
    }
    return firstChecked;
}

}  // namespace

// The overlay goes up first and stands for a quarter of a second before the form is built. The
// editor then takes it down through its showLoadingView argument.
void ScreenController::ShowOptionsView(Action returnAction) {
    SceneManager::instance->routines.Start([this, returnAction]() -> Routine {
        co_await IShowLoadingView("");
        co_await Seconds(OPTIONS_DELAY_SECONDS);
        ShowParameterEditor(returnAction);
    });
}

void ScreenController::ShowParameterEditor(Action returnAction) {
    const auto list = std::make_shared<ListOfParameters>();
    ZubafonOptions::instance->ManageOptions({Util::ManageOption::CreateParameter, list.get()});
    // The options receive the edited list before returnAction runs.
    const auto save = [returnAction](ListOfParameters& edited) {
        ZubafonOptions::instance->ParametersSaved(edited);
        RunIfSet(returnAction);
    };
    ShowParameterEditor("ID:OPTIONS_TITLE", list, save, true, GridViewMode::Normal, true);
}

// The same codes go through ManageLanguages twice: once to declare the rows, and once on leaving
// the form to read which row is checked. onClick receives an empty string when none is.
void ScreenController::SelectLanguage(TextAction onClick, const std::vector<std::string>& flagsToShow) {
    const auto list = std::make_shared<ListOfParameters>();
    ManageLanguages({Util::ManageOption::CreateParameter, list.get()}, flagsToShow);
    ShowParameterEditor("ID:OPTIONS_SELECTLANGUAGETITLE", list, [onClick, flagsToShow](ListOfParameters& edited) {
        onClick(ManageLanguages({Util::ManageOption::ReadParameter, &edited}, flagsToShow));
    });
}

// Ends one frame after the form opens and does not wait for the choice, which reaches the caller
// through onClick.
Routine ScreenController::ISelectLanguage(TextAction onClick, std::vector<std::string> flagsToShow) {
    SelectLanguage(std::move(onClick), flagsToShow);
    co_await NextFrame();
}
