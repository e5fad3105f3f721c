#pragma once

#include <map>
#include <string>

#include "platform/Instance.h"
#include "platform/Routine.h"

/// The passwords of coach accounts, by account GUID. They are kept in the desktop's keyring, and in memory for this
/// run, which is all there is on a desktop without one. They never reach a file of ours or the log.
class CredentialStore : public Instance<CredentialStore> {
public:
    /// Empty when none is kept. A routine, because a keyring may first ask its user to unlock it.
    RoutineOf<std::string> Read(std::string guid);

    /// An empty password removes the entry.
    void Write(const std::string& guid, const std::string& password);

private:
    std::map<std::string, std::string> passwords;
};
