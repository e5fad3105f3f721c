#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Numbers.h"

using nlohmann::json;

Preferences::Preferences(Path file) : file(std::move(file)) {
    const std::optional<std::string> text = Files::Read(this->file);
    if (!text) {
        return;
    }
    const json stored = json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("The preferences in {0} are damaged; using the defaults.", this->file.string());
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        if (value.is_number_integer()) {
            values[key] = TruncateToInt(value.get<double>());
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        }
    }
}

void Preferences::Set(const std::string& key, const Value& value) {
    const auto [entry, isNew] = values.try_emplace(key, value);
    changed |= isNew || entry->second != value;
    entry->second = value;
}

void Preferences::Save() {
    if (!changed) {
        return;
    }
    json stored = json::object();
    for (const auto& [key, value] : values) {
        stored[key] = std::visit([](const auto& held) { return json(held); }, value);
    }
    try {
        Files::WriteSafely(file, stored.dump(2, ' ', false, json::error_handler_t::replace));
        changed = false;
    } catch (const Files::WriteError& error) {
        Log::Warning("The preferences could not be saved: {0}", error.what());
    }
}
