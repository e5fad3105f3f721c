#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/Files.h"
#include "platform/Instance.h"

/// Small values that last from run to run, by key. They reach the disk on Save and when the game ends. A key that is
/// missing or holds another kind of value reads as the default, and so does everything in a damaged file, which is
/// kept beside it under another name rather than written over.
class Preferences : public Instance<Preferences> {
public:
    explicit Preferences(Path file);
    ~Preferences() { Save(); }  // NOLINT(bugprone-exception-escape): Save reports its own failures

    int GetInt(const std::string& key, int defaultValue = 0) const { return Get(key, defaultValue); }
    float GetFloat(const std::string& key, float defaultValue = 0) const { return Get(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const {
        return Get(key, defaultValue);
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }

    bool HasKey(const std::string& key) const { return values.contains(key); }
    void DeleteKey(const std::string& key) { changed |= values.erase(key) > 0; }

    /// Writes the file when something changed. A failure is logged, and the next Save tries again.
    void Save();

    /// Whether the file could not be read at the start, so that the player hears of the lost settings.
    bool WasDamaged() const { return wasDamaged; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : defaultValue;
    }
    void Set(const std::string& key, const Value& value);
    void Read();
    bool SetDamagedFileAside();

    Path file;
    std::map<std::string, Value> values;
    bool changed = false;
    bool wasDamaged = false;
    bool damagedFileIsInPlace = false;
};
