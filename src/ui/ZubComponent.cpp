/*
 * Resolves a style key by trying ever more general keys, following values that start with `#` as
 * references to other keys, and writes each answer back into the configuration table, so that the
 * next question for that key ends at the first look.
 */
#include "ui/ZubComponent.h"

#include "platform/Text.h"
#include "services/ConfigManager.h"

namespace {

using Entry = std::optional<std::string>;

/// The table holds texts only; this one stands for a key that was looked up and has no value.
constexpr auto NO_VALUE = "\n";
// Ends a chain of references that leads back to itself; it then counts as no value.
constexpr int MOST_REFERENCES = 16;

const std::string* Stored(const std::string& key) {
    const auto& table = ConfigManager::instance->configDictionary;
    const auto entry = table.find(key);
    return entry == table.end() ? nullptr : &entry->second;
}

Entry LookUp(const std::string& keyTemplate, const std::string& styleName, const Entry& defaultValue, int depth) {
    const std::string key = Text::Replace(keyTemplate, "{0}", styleName);
    const std::size_t dot = keyTemplate.find('.');
    Entry entry;
    if (const std::string* exact = Stored(key)) {
        if (!exact->starts_with('#')) {
            return *exact == NO_VALUE ? Entry() : *exact;
        }
        // A reference is not returned but resolved below, and its final answer replaces it in the
        // table.
        entry = *exact;
    } else if (const std::string* any = Stored(Text::Replace(keyTemplate, "{0}", "*")); any && *any != NO_VALUE) {
        entry = *any;
    } else if (!keyTemplate.starts_with('*') && dot != std::string::npos) {
        // Turns "LabelStyle.{0}.Font" into "*.{0}.Font". No default goes along, since the answer
        // is also kept under that shared key.
        entry = LookUp("*" + keyTemplate.substr(dot), styleName, {}, depth);
    }

    if (entry && entry->starts_with('#')) {
        entry = depth < MOST_REFERENCES ? LookUp(*entry, styleName, {}, depth + 1) : Entry();
    }
    if (!entry || Text::ToLower(*entry) == "null") {
        entry = defaultValue;
    }
    ConfigManager::instance->configDictionary[key] = entry.value_or(NO_VALUE);
    return entry;
}

}  // namespace

Entry ZubComponent::GetStyleValue(const std::string& keyTemplate, const std::string& styleName, Entry defaultValue) {
    return LookUp(keyTemplate, styleName, defaultValue, 0);
}

// The default travels as text because it may be stored. Anything but "true", in any case of
// letters, is false.
bool ZubComponent::GetStyleFlag(const std::string& keyTemplate, const std::string& styleName, bool defaultValue) {
    return Text::ToLower(GetStyleValue(keyTemplate, styleName, defaultValue ? "True" : "False").value_or("")) == "true";
}
