#pragma once

#include <map>
#include <set>

#include "services/ListOfParameters.h"
#include "ui/ScreenController.h"
#include "ui/TimedView.h"

/// The generic form: it shows a ListOfParameters, and when the player leaves it hands the edited list to the save
/// action. With foldouts it shows one section at a time, starting with the one that was open last. A row's control is
/// named by the row's id.
class ParametersView : public TimedView {
public:
    void Initialize(const std::string& title, std::shared_ptr<ListOfParameters> list,
                    ScreenController::FormAction onSave, GridViewMode viewMode, bool hasFoldout);
    /// Shows the list again after its owner has refilled it.
    void ReInitialize(const std::string& title);
    /// Marks the rows with these ids and brings the first into sight.
    void Highlight(std::set<std::string> ids);

    void BackPressed() override;
    std::string TemplateName() const override { return "ParametersView"; }

protected:
    virtual void OnPreviousPressed() {}
    virtual void OnNextPressed() {}

    std::shared_ptr<ListOfParameters> allParameters;

private:
    void FillRows();
    Row FillParameterObj(std::size_t index);
    void Change(std::size_t index, ZubParameter::Value value);
    /// How many section titles come before the row.
    int TitleNumber(std::size_t index) const;
    void OpenSection(std::size_t titleIndex);
    void SaveParameters();

    ScreenController::FormAction onSaveParameters;
    bool hasFoldout = false;
    std::optional<int> openSection;            ///< Its section id; every section shows while there is none.
    std::vector<std::size_t> shownRows;        ///< Indexes into the list.
    std::vector<bool> shadedRows;              ///< By index into the list: whether the row is drawn darker.
    std::map<std::string, std::string> typed;  ///< By row id: input that is only read as a value on leaving.
    std::set<std::string> highlighted;
    /// The open section, counted among the titles. It is the first until one opens, so that while every section
    /// shows, pressing the first title changes nothing.
    int currentSelected = 0;
};
