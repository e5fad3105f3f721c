#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Reads a record that is saved as one line of fields between ";", as transfers and coach news are. A field that is
/// missing or unreadable gives its fallback.
class SaveString {
public:
    explicit SaveString(std::string_view text);

    std::int64_t Number(std::size_t field, std::int64_t fallback = 0) const;
    int Int(std::size_t field) const;
    /// The id of an object; none has the fallback.
    std::int64_t ID(std::size_t field) const { return Number(field, -1); }
    /// True for "True" in any letter case.
    bool Flag(std::size_t field) const;

private:
    std::vector<std::string> fields;
};
