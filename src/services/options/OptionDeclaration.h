#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>

#include "services/ZubParameter.h"

class ListOfParameters;

/// Every option is declared once, in a manage routine of its owner, as `x = Util::ManageOneOption(pass, {...}, x, d)`.
/// That one routine is run to read the options, write them, build their form, read the form back, reset or delete them.

namespace Util {

enum class ManageOption {
    ReadFromCache,
    WriteToCache,
    CreateParameter,
    ReadParameter,
    ResetDefaultValue,
    DeleteFromCache
};

}  // namespace Util

/// One run of a manage routine.
struct OptionPass {
    Util::ManageOption mode;
    ListOfParameters* list = nullptr;  ///< The form, in the two form modes.
};

enum class ZubParameterPermissions {
    WriteToCache,
    EditablePublic,  ///< Has a row in the form.
    EditableTester,
    EditableAuthor,
    ReadFromCache,
    DeleteFromCache,
    LimitedInt,       ///< Clamped when read, and shown as a slider.
    ResetBeforeEdit,  ///< Takes its default when the form is built.
    ResetToDefaultValue,
    RadioButton,
};

/// A set of permissions.
class OptionFlags {
public:
    constexpr OptionFlags(std::initializer_list<ZubParameterPermissions> flags) {
        for (const ZubParameterPermissions flag : flags) {
            bits |= Bit(flag);
        }
    }

    constexpr bool Has(ZubParameterPermissions flag) const { return (bits & Bit(flag)) != 0; }

    constexpr OptionFlags operator+(ZubParameterPermissions flag) const {
        OptionFlags more = *this;
        more.bits |= Bit(flag);
        return more;
    }

private:
    static constexpr unsigned Bit(ZubParameterPermissions flag) { return 1U << static_cast<unsigned>(flag); }

    unsigned bits = 0;
};

/// Kept in the preferences, and spared by a reset.
constexpr OptionFlags OPTION_KEPT{ZubParameterPermissions::ReadFromCache, ZubParameterPermissions::WriteToCache,
                                  ZubParameterPermissions::DeleteFromCache};
constexpr OptionFlags OPTION_HIDDEN = OPTION_KEPT + ZubParameterPermissions::ResetToDefaultValue;
constexpr OptionFlags OPTION_EDITABLE = OPTION_HIDDEN + ZubParameterPermissions::EditablePublic;

struct OptionDeclaration {
    std::string key;          ///< Preference key and form row id.
    std::string displayName;  ///< Text key of the row's label; without one there is no row.
    std::string sectionTitle;
    std::string subSectionTitle;
    OptionFlags flags = OPTION_EDITABLE;
    int minimum = -1;
    int maximum = -1;
    ZubParameter::Validator validator;
};

namespace Util {

/// The option's value after the pass. T is bool, int or std::string.
template <class T>
T ManageOneOption(const OptionPass& pass, const OptionDeclaration& option, const T& current,
                  const std::type_identity_t<T>& defaultValue);

/// An option that the player never sees.
template <class T>
T ManageOneSystemOption(const OptionPass& pass, const std::string& key, const T& current,
                        const std::type_identity_t<T>& defaultValue) {
    return ManageOneOption(pass, {.key = key, .flags = OPTION_HIDDEN}, current, defaultValue);
}

}  // namespace Util
