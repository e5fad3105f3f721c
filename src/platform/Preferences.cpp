/*
 * Holds the values in memory, read from a JSON file at construction and written back whole by
 * Save. A file that does not hold a JSON object is renamed before a new one takes its place.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Numbers.h"

using nlohmann::json;

Preferences::Preferences(Path file) : file(std::move(file)) {
    Read();
    if (wasDamaged) {
        damagedFileIsInPlace = !SetDamagedFileAside();
    }
}

void Preferences::Read() {
    if (!Files::Exists(file)) {
        return;
    }
    const std::optional<std::string> text = Files::Read(file);
    // Bad JSON gives a discarded value here instead of an exception, and a failed read gives null;
    // neither passes the object check.
    const json stored = text ? json::parse(*text, nullptr, false) : json();
    if (!stored.is_object()) {
        Log::Warning("The preferences in {0} are damaged; using the defaults.", file.string());
        wasDamaged = true;
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            // A number beyond int becomes the nearest limit: 3000000000 reads as 2147483647.
            values[key] = TruncateToInt(value.get<double>());
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
}

bool Preferences::SetDamagedFileAside() {
    Path aside;
    // Takes the first free number: a.json becomes a.unreadable-1.json, or a.unreadable-2.json when
    // that exists.
    for (int number = 1; aside.empty() || Files::Exists(aside); ++number) {
        aside = Path(file).replace_extension(fmt::format("unreadable-{}{}", number, file.extension().string()));
    }
    if (!Files::Rename(file, aside)) {
        Log::Warning("The damaged preferences cannot be moved to {0}", aside.string());
        return false;
    }
    return true;
}

void Preferences::Set(const std::string& key, const Value& value) {
    const auto [entry, isNew] = values.try_emplace(key, value);
    // A value of another kind counts as a change, even 1 against 1.0f.
    changed |= isNew || entry->second != value;
    entry->second = value;
}

void Preferences::Save() {
    if (!changed) {
        return;
    }
    if (damagedFileIsInPlace) {
        damagedFileIsInPlace = !SetDamagedFileAside();
        if (damagedFileIsInPlace) {
            return;  // What the player had is not written over.
        }
    }
    json stored = json::object();
    for (const auto& [key, value] : values) {
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    try {
        // Invalid UTF-8 is replaced, as dump would otherwise throw. When writing fails, changed
        // stays set for the next Save.
        Files::WriteSafely(file, stored.dump(2, ' ', false, json::error_handler_t::replace));
        changed = false;
    } catch (const Files::WriteError& error) {
        Log::Warning("The preferences could not be saved: {0}", error.what());
    }
}
