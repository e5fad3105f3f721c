#include "services/ListOfParameters.h"

#include <algorithm>
#include <utility>

#include "services/LanguageController.h"

using enum ZubParameterType;

void ListOfParameters::RegisterParameter(ZubParameter row) {
    if (row.id.empty()) {
        row.id = NextId("Parameter");
    } else if (ZubParameter* existing = FindParameterById(row.id)) {
        existing->value = std::move(row.value);
        return;
    }
    row.displayName = Translate(row.displayName);
    row.sectionId = lastSectionId;
    row.subSectionId = lastSubSectionId;
    row.number = lastParameterNumber++;
    rows.push_back(std::move(row));
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, bool value, bool radio,
                                         Validator validator) {
    ZubParameter row{std::move(id), std::move(name), value, radio ? RadioButton : Bool};
    row.OnValueChanged = std::move(validator);
    RegisterParameter(std::move(row));
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, std::string text, TextAlignment alignment) {
    ZubParameter row{std::move(id), std::move(name), std::move(text), String};
    row.alignment = alignment;
    RegisterParameter(std::move(row));
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, float value) {
    RegisterParameter({std::move(id), std::move(name), value, Float});
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, int value) {
    RegisterParameter({std::move(id), std::move(name), value, Int});
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, int value, int min, int max,
                                         Validator validator) {
    ZubParameter row{std::move(id), std::move(name), value, Slider, min, max};
    row.OnValueChanged = std::move(validator);
    RegisterParameter(std::move(row));
}

void ListOfParameters::RegisterParameter(std::string id, std::string name, ZubParameter::Choice choice) {
    RegisterParameter({std::move(id), std::move(name), std::move(choice), DropDownList});
}

void ListOfParameters::RegisterButtonParameter(std::string name, ZubParameter::ButtonConfig button) {
    RegisterParameter({NextId("Button"), std::move(name), std::move(button), Button});
}

void ListOfParameters::RegisterReadOnlyParameter(std::string name, ZubParameter::Value value, TextAlignment alignment) {
    ZubParameter row{NextId("ReadOnly"), std::move(name), std::move(value), ReadOnly};
    row.alignment = alignment;
    RegisterParameter(std::move(row));
}

void ListOfParameters::StartSection(const std::string& name) {
    EndSection();
    ++lastSectionId;
    RegisterParameter({.displayName = name, .type = SectionTitle});
    lastSectionName = name;
    lastSectionSubName.clear();
    lastParameterNumber = 0;
}

void ListOfParameters::StartSubSection(const std::string& name) {
    ++lastSubSectionId;
    RegisterParameter({.displayName = name, .type = SectionSubTitle});
    lastSectionSubName = name;
}

void ListOfParameters::EndSection() {
    if (!rows.empty() && rows.back().type == SectionTitle) {
        rows.pop_back();
    }
}

const ZubParameter* ListOfParameters::FindParameterById(const std::string& id) const {
    const auto row = std::ranges::find(rows, id, &ZubParameter::id);
    return row == rows.end() ? nullptr : &*row;
}

ZubParameter* ListOfParameters::FindParameterById(const std::string& id) {
    return const_cast<ZubParameter*>(std::as_const(*this).FindParameterById(id));
}

std::string ListOfParameters::NextId(const char* prefix) const {
    return fmt::format("{0}{1:04}", prefix, rows.size());
}
