#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The name of a club, player or coach. The first name given is remembered for good, so a renaming can be told
/// apart from it and undone.
class ChangeableName {
public:
    const std::string& Current() const { return changedName ? *changedName : originalName; }
    const std::string& Original() const { return originalName; }
    const std::optional<std::string>& Changed() const { return changedName; }

    /// Takes the first `maxLength` characters of the text.
    void Set(std::string_view text, int maxLength);

    /// Adds its two fields to those of its owner.
    void SerializeFields(auto& archive) {
        archive("originalName", originalName);
        archive("changedName", changedName);
    }

private:
    std::string originalName;
    std::optional<std::string> changedName;  ///< Set only while it differs from the original.
};
