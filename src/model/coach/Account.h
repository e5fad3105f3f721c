#pragma once

#include <string>

/// A human coach's identity in the world ranking. Accounts belong to the device, not to a career: a coach shares his
/// with the device's list of recorded accounts, and no save file holds one.
struct Account {
    std::string guid;
    std::string coachName;
    std::string email;
    std::string password;

    bool HasCredentials() const { return !email.empty() && !password.empty(); }
};
