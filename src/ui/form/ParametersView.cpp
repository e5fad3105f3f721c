/*
 * Turns a list of parameters into rows on the screen and writes the player's changes back into
 * that same list. Switches, sliders and pickers change a value at once through Change, while typed
 * text waits under its row id until SaveParameters converts it on leaving. FillRows works out
 * which rows show and how they are shaded, and FillParameterObj describes a single row together
 * with its callbacks. Indexes count in the full list, except for those that OpenSection scrolls
 * to, which count among the shown rows. The list must be set before any rows are filled.
 */
#include "ui/form/ParametersView.h"

#include <charconv>

#include "platform/Enums.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "services/LanguageController.h"
#include "services/util/Texts.h"

using enum ZubParameterType;

namespace {

constexpr const char* LAST_SECTION_KEY = "FoldoutTitle";

// Gives a default value when the row holds another type, so FillParameterObj can ask any row for
// any field. A text row, for instance, yields 0 as its number, false as its switch and an empty
// button.
template <class T>
T ValueAs(const ZubParameter& row) {
    const T* value = std::get_if<T>(&row.value);
    return value ? *value : T();
}

std::string TextOf(const ZubParameter::Value& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            // Bool has to be tested before the arithmetic types, because it is one of them and
            // would otherwise appear as "true" or "false" instead of a translated word.
            if constexpr (std::is_same_v<T, bool>) {
                return Translate(held ? "GEN_YES" : "GEN_NO");
            } else if constexpr (std::is_same_v<T, ZubParameter::ButtonConfig>) {
                return held.secondText;
            } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return fmt::format("{0}", held);
            } else {
                return {};
            }
        },
        value);
}

/// A number that does not parse leaves the value as it was.
void TakeInput(ZubParameter& row, const std::string& text) {
    if (row.type == String) {
        row.value = text;
    } else if (row.type == Int) {
        // The current value is the fallback here, which is how a bad number leaves it alone.
        row.value = Util::StrToIntDef(text, ValueAs<int>(row));
    } else if (row.type == Float) {
        // A decimal comma is accepted: "1,5" becomes "1.5" before it is parsed.
        const std::string number = Text::Replace(Text::Trim(text), ",", ".");
        float value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // Parsing stops at the first character that does not fit without reporting an error, so
        // the end must be checked too. "12kg" would otherwise count as 12.
        if (error == std::errc() && end == number.data() + number.size()) {
            row.value = value;
        }
    }
}

}  // namespace

void ParametersView::Initialize(const std::string& title, std::shared_ptr<ListOfParameters> list,
                                ScreenController::FormAction onSave, GridViewMode viewMode, bool foldsOut) {
    // The members are filled before anything is shown: the saves flag reads onSaveParameters, and
    // ReInitialize walks through allParameters.
    allParameters = std::move(list);
    onSaveParameters = std::move(onSave);
    hasFoldout = foldsOut;
    Set({{"viewMode", EnumName(viewMode)},
         {"saves", static_cast<bool>(onSaveParameters)},
         {"pages", false},
         {"sprite", ""},
         {"subtitle", ""},
         {"OnPreviousPressed", [this] { OnPreviousPressed(); }},
         {"OnNextPressed", [this] { OnNextPressed(); }}});
    ReInitialize(title);
    if (!hasFoldout) {
        return;
    }
    // The section is remembered by its displayed title. If no title in this list matches,
    // openSection stays empty and all sections show.
    const std::string lastTitle = Preferences::instance->GetString(LAST_SECTION_KEY);
    const auto& rows = allParameters->rows;
    const auto last = std::ranges::find_if(
        rows, [&](const ZubParameter& row) { return row.type == SectionTitle && row.displayName == lastTitle; });
    if (last != rows.end()) {
        OpenSection(static_cast<std::size_t>(last - rows.begin()));
    }
}

void ParametersView::ReInitialize(const std::string& title) {
    Set("title", Translate(title));
    FillRows();
}

// The new ids replace the earlier ones instead of joining them. If no row has one of them, the
// list goes back to its top.
void ParametersView::Highlight(std::set<std::string> ids) {
    highlighted = std::move(ids);
    FillRows();
    const auto& rows = allParameters->rows;
    const auto first = std::ranges::find_if(rows, [this](const auto& row) { return highlighted.contains(row.id); });
    GoToPosition("rows", first == rows.end() ? 0 : static_cast<int>(first - rows.begin()));
}

void ParametersView::FillRows() {
    shownRows.clear();
    shadedRows.clear();
    bool darken = false;
    for (std::size_t index = 0; index < allParameters->rows.size(); ++index) {
        const ZubParameter& row = allParameters->rows[index];
        // Titles show even while another section is open, since pressing them is the way to switch
        // sections.
        if (!openSection || row.type == SectionTitle || row.sectionId == openSection) {
            shownRows.push_back(index);
        }
        // A title or a subtitle starts the shading again, so that the first row under it is light.
        const bool isHeading = row.type == SectionTitle || row.type == SectionSubTitle;
        // An entry is added for hidden rows as well, because FillParameterObj looks the shading up
        // by list index. A title followed by three rows gives plain, light, dark, light.
        shadedRows.push_back(!isHeading && darken);
        darken = !isHeading && !darken;
    }
    SetRows("rows", shownRows, [this](std::size_t index) { return FillParameterObj(index); });
}

// Describes one row for the template. The callbacks keep the index or the id and not the row
// itself, since a refilled list would leave a reference to the row dangling. For a title, "on"
// means unfolded, which holds for all titles while no section is open, and "active" means that it
// can be pressed. Text that was typed but not yet converted takes precedence over the stored
// value, so a refresh does not wipe it.
Row ParametersView::FillParameterObj(std::size_t index) {
    const ZubParameter& row = allParameters->rows[index];
    const auto button = ValueAs<ZubParameter::ButtonConfig>(row);
    const auto choice = ValueAs<ZubParameter::Choice>(row);
    const auto input = typed.find(row.id);
    const bool isTitle = row.type == SectionTitle;
    return {{"id", row.id},
            {"kind", EnumName(row.type)},
            {"label", row.displayName},
            {"text", input != typed.end() ? input->second : TextOf(row.value)},
            {"alignment", EnumName(row.type == Button ? button.textAlignment : row.alignment)},
            {"on", isTitle ? !openSection || openSection == row.sectionId : ValueAs<bool>(row)},
            {"number", row.type == DropDownList ? choice.index : ValueAs<int>(row)},
            {"minimum", row.minIntValue},
            {"maximum", row.maxIntValue},
            {"options", choice.items},
            {"icon", row.type == Icon ? ValueAs<std::string>(row) : button.icon},
            {"active", isTitle ? hasFoldout : button.active},
            {"highlighted", highlighted.contains(row.id)},
            {"shaded", index < shadedRows.size() && shadedRows[index]},
            {"switched", [this, index](bool on) { Change(index, on); }},
            {"slid", [this, index](int number) { Change(index, number); }},
            {"picked", [this, index, choice](int item) { Change(index, ZubParameter::Choice{item, choice.items}); }},
            {"typed",
             [this, id = row.id](const std::string& text) {
                 typed[id] = text;
                 RefreshRows("rows");
             }},
            {"pressed", [this, index, action = button.onButtonPressed, isTitle] {
                 // A press on the title of the open section does nothing, so an open section
                 // cannot be folded away without opening another.
                 if (!isTitle) {
                     RunIfSet(action);
                 } else if (TitleNumber(index) != currentSelected) {
                     OpenSection(index);
                 }
             }}};
}

// Stores a new value and tells the row's listener. Radio rows with the same section and subsection
// form one group, in which at most one stays checked after a change.
void ParametersView::Change(std::size_t index, ZubParameter::Value value) {
    ZubParameter& changed = allParameters->rows[index];
    const auto set = [](ZubParameter& row, const ZubParameter::Value& newValue) {
        row.value = newValue;
        if (row.OnValueChanged) {
            row.OnValueChanged(newValue);
        }
    };
    if (changed.type == RadioButton) {
        // Pressing the checked radio row again is ignored, so a press cannot leave its group
        // without a choice.
        if (ValueAs<bool>(changed)) {
            return;
        }
        // The old choice is switched off before the new one is switched on, so listeners hear
        // false first and then true.
        for (ZubParameter& other : allParameters->rows) {
            if (other.type == RadioButton && other.sectionId == changed.sectionId &&
                other.subSectionId == changed.subSectionId && ValueAs<bool>(other)) {
                set(other, false);
            }
        }
    }
    set(changed, value);
    RefreshRows("rows");
}

// Counts only the titles before the index: with titles at rows 0 and 4, row 0 gives 0 and row 4
// gives 1.
int ParametersView::TitleNumber(std::size_t index) const {
    const auto& rows = allParameters->rows;
    return static_cast<int>(std::count_if(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(index),
                                          [](const ZubParameter& row) { return row.type == SectionTitle; }));
}

void ParametersView::OpenSection(std::size_t titleIndex) {
    const ZubParameter& title = allParameters->rows[titleIndex];
    currentSelected = TitleNumber(titleIndex);
    // This must be set before FillRows, which picks the shown rows by it. The positions searched
    // for below are then those of the new selection.
    openSection = title.sectionId;
    Preferences::instance->SetString(LAST_SECTION_KEY, title.displayName);
    FillRows();
    int first = -1;
    int last = -1;
    for (int shown = 0; shown < std::ssize(shownRows); ++shown) {
        // The title carries the section id too and is shown, so at least one row matches and first
        // does not stay at -1.
        if (allParameters->rows[shownRows[shown]].sectionId == openSection) {
            first = first < 0 ? shown : first;
            last = shown;
        }
    }
    // A section that is taller than the window shows from its title.
    constexpr int ROWS_THAT_ALWAYS_FIT = 7;
    // With first at 2 and last at 14 the range ends at 8, seven rows in all; with last at 5 it
    // ends at 5.
    GoToPosition("rows", first, std::min(last, first + ROWS_THAT_ALWAYS_FIT - 1));
}

// Typed text becomes a value here, and only in rows that may be saved. It is written straight into
// the row, so OnValueChanged does not run for it. The save action gets the whole list, whether or
// not anything changed.
void ParametersView::SaveParameters() {
    for (ZubParameter& row : allParameters->rows) {
        if (const auto input = typed.find(row.id); input != typed.end() && row.MaySave()) {
            TakeInput(row, input->second);
        }
    }
    if (onSaveParameters) {
        onSaveParameters(*allParameters);
    }
}

void ParametersView::BackPressed() {
    // The base class handles the press before the save action runs, so a view which that action
    // opens comes after it.
    TimedView::BackPressed();
    SaveParameters();
}

void ScreenController::ShowParameterEditor(const std::string& title, std::shared_ptr<ListOfParameters> parametersList,
                                           FormAction onSaveParameters, bool showLoadingView, GridViewMode viewMode,
                                           bool hasFoldout) {
    ZubView::Open<ParametersView>(title, std::move(parametersList), std::move(onSaveParameters), viewMode, hasFoldout);
    // The form is ready at once, so the overlay that covered the wait for it can go.
    if (showLoadingView) {
        HideLoadingView();
    }
}

// Opens the form without foldouts and keeps the calling routine waiting until the form's wait for
// input ends. The arguments are taken by value because a routine can outlive the caller's own
// variables.
Routine ScreenController::ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> parametersList,
                                              FormAction onSaveParameters, float secondsToClose, bool showLoadingView,
                                              GridViewMode viewMode) {
    const auto form = ZubView::Open<ParametersView>(title, parametersList, onSaveParameters, viewMode, false);
    if (showLoadingView) {
        HideLoadingView();
    }
    // The countdown starts after the overlay has been told to go, so the player's time is not
    // spent behind it.
    form->StartTimeToClose(secondsToClose);
    co_await form->WaitForInput();
}
