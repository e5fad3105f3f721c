#pragma once

#include <map>
#include <string>

#include "platform/Files.h"
#include "platform/Instance.h"

/// What whoever installs the game may set and the player never sees: addresses, keys, the editor's mode.
/// resources/settings.ini documents every setting with its default; lines in the user's own file override it.
class Settings : public Instance<Settings> {
public:
    explicit Settings(const Path& userFile);

    /// Takes over the lines of the file, if there is one.
    void Read(const Path& userFile);

    /// Throws for a name that resources/settings.ini does not list.
    const std::string& Get(const std::string& name) const;

private:
    std::map<std::string, std::string> values;
};
