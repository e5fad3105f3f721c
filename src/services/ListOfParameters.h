#pragma once

#include <string>
#include <vector>

#include "services/ZubParameter.h"

/// The model of the generic form: rows in sections and subsections. A screen fills one, shows it, and reads the edited
/// values back by id. Display names are translation keys or finished texts.
class ListOfParameters {
public:
    using Validator = ZubParameter::Validator;

    /// Adds the row, making up an id when it has none. When the id is taken only that row's value changes, which is
    /// how a built form is refreshed.
    void RegisterParameter(ZubParameter row);

    void RegisterParameter(std::string id, std::string name, bool value, bool radio, Validator validator = {});
    void RegisterParameter(std::string id, std::string name, std::string text,
                           TextAlignment alignment = TextAlignment::Left);
    void RegisterParameter(std::string id, std::string name, float value);
    void RegisterParameter(std::string id, std::string name, int value);
    void RegisterParameter(std::string id, std::string name, int value, int min, int max, Validator validator = {});
    void RegisterParameter(std::string id, std::string name, ZubParameter::Choice choice);
    void RegisterButtonParameter(std::string name, ZubParameter::ButtonConfig button);
    void RegisterReadOnlyParameter(std::string name, ZubParameter::Value value,
                                   TextAlignment alignment = TextAlignment::Center);

    void StartSection(const std::string& name);
    void StartSubSection(const std::string& name);
    /// Drops a section title that got no rows.
    void EndSection();

    const ZubParameter* FindParameterById(const std::string& id) const;
    ZubParameter* FindParameterById(const std::string& id);

    /// The default when no row has the id. Throws when the row holds another kind of value.
    template <class T>
    T GetParameterValue(const std::string& id, T defaultValue) const {
        const ZubParameter* row = FindParameterById(id);
        return row ? std::get<T>(row->value) : defaultValue;
    }
    ZubParameter::Choice GetParameterValue(const std::string& id) const {
        return GetParameterValue(id, ZubParameter::Choice());
    }

    /// The counters stay, and the same rows registered again get the same ids.
    void Clear() { rows.clear(); }

    const std::string& LastSectionName() const { return lastSectionName; }
    const std::string& LastSectionSubName() const { return lastSectionSubName; }

    std::vector<ZubParameter> rows;  ///< In display order.

private:
    std::string NextId(const char* prefix) const;

    int lastSectionId = -1;
    int lastSubSectionId = -1;  ///< Runs through the whole list.
    int lastParameterNumber = 0;
    std::string lastSectionName;
    std::string lastSectionSubName;
};
