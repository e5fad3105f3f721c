/*
 * Carries out one pass for one option. ManageOneOption chooses the action by the pass's mode and
 * returns the value its caller assigns back, so modes that change nothing must return the current
 * value. The overloads of ReadStored, Store and AddRow hide the differences between bool, int and
 * string from the template.
 */
#include "services/options/OptionDeclaration.h"

#include "platform/Preferences.h"
#include "services/LanguageController.h"
#include "services/ListOfParameters.h"
#include "services/util/Arithmetic.h"

namespace {

using Permission = ZubParameterPermissions;

bool ReadStored(const OptionDeclaration& option, bool defaultValue) {
    return Preferences::instance->GetInt(option.key, defaultValue ? 1 : 0) != 0;
}

int ReadStored(const OptionDeclaration& option, int defaultValue) {
    const int value = Preferences::instance->GetInt(option.key, defaultValue);
    // The default is clamped too. With bounds 1 to 10, a stored 25 reads as 10.
    return option.flags.Has(Permission::LimitedInt) ? Util::Clamp(value, option.minimum, option.maximum) : value;
}

std::string ReadStored(const OptionDeclaration& option, const std::string& defaultValue) {
    return Preferences::instance->GetString(option.key, defaultValue);
}

// Also takes bool, which promotes to int: true is stored as 1, as ReadStored expects.
void Store(const std::string& key, int value) {
    Preferences::instance->SetInt(key, value);
}

void Store(const std::string& key, const std::string& value) {
    Preferences::instance->SetString(key, value);
}

void AddRow(ListOfParameters& list, const OptionDeclaration& option, bool value) {
    list.RegisterParameter(option.key, option.displayName, value, option.flags.Has(Permission::RadioButton),
                           option.validator);
}

void AddRow(ListOfParameters& list, const OptionDeclaration& option, int value) {
    if (option.flags.Has(Permission::LimitedInt)) {
        list.RegisterParameter(option.key, option.displayName, value, option.minimum, option.maximum, option.validator);
    } else {
        list.RegisterParameter(option.key, option.displayName, value);
    }
}

void AddRow(ListOfParameters& list, const OptionDeclaration& option, const std::string& value) {
    list.RegisterParameter(option.key, option.displayName, value);
}

void EnterSection(ListOfParameters& list, const OptionDeclaration& option) {
    if (option.sectionTitle.empty()) {
        return;
    }
    // Titles are compared after translation, so neighbouring options that name the same section
    // share one heading.
    if (const std::string section = Translate(option.sectionTitle); section != list.LastSectionName()) {
        list.StartSection(section);
    }
    if (const std::string subSection = Translate(option.subSectionTitle);
        !subSection.empty() && subSection != list.LastSectionSubName()) {
        list.StartSubSection(subSection);
    }
}

template <class T>
T CreateParameter(ListOfParameters& list, const OptionDeclaration& option, const T& current, const T& defaultValue) {
    // No row is made, so the option passes through the form pass unchanged.
    if (option.displayName.empty() || !option.flags.Has(Permission::EditablePublic)) {
        return current;
    }
    EnterSection(list, option);
    const T& shown = option.flags.Has(Permission::ResetBeforeEdit) ? defaultValue : current;
    AddRow(list, option, shown);
    return shown;
}

}  // namespace

// T is deduced from current alone; type_identity_t lets the default convert to it, such as a
// literal to std::string.
template <class T>
T Util::ManageOneOption(const OptionPass& pass, const OptionDeclaration& option, const T& current,
                        const std::type_identity_t<T>& defaultValue) {
    switch (pass.mode) {
        case ManageOption::ReadFromCache:
            // An option without the read permission starts from its default, whatever is stored.
            return option.flags.Has(Permission::ReadFromCache) ? ReadStored(option, defaultValue) : defaultValue;
        case ManageOption::WriteToCache:
            if (option.flags.Has(Permission::WriteToCache)) {
                Store(option.key, current);
            }
            break;
        case ManageOption::CreateParameter:
            return CreateParameter(*pass.list, option, current, defaultValue);
        case ManageOption::ReadParameter:
            if (!pass.list) {
                return defaultValue;
            }
            // An option without a label has no row to read, so it keeps its value.
            return option.displayName.empty() ? current : pass.list->GetParameterValue(option.key, current);
        case ManageOption::ResetDefaultValue:
            return option.flags.Has(Permission::ResetToDefaultValue) ? defaultValue : current;
        case ManageOption::DeleteFromCache:
            if (option.flags.Has(Permission::DeleteFromCache)) {
                // Removes just the stored entry. The value in memory stays, and a later write pass
                // can store it again.
                Preferences::instance->DeleteKey(option.key);
            }
            break;
    }
    return current;
}

// The template's body is visible in this source file alone, so each type that other files use
// needs an instantiation here; a further type would fail to link.
template bool Util::ManageOneOption(const OptionPass&, const OptionDeclaration&, const bool&, const bool&);
template int Util::ManageOneOption(const OptionPass&, const OptionDeclaration&, const int&, const int&);
template std::string Util::ManageOneOption(const OptionPass&, const OptionDeclaration&, const std::string&,
                                           const std::string&);
