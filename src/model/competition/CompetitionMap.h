#pragma once

#include <algorithm>
#include <utility>
#include <vector>

class Competition;

/// One value for each of the few competitions a club, player or coach has to do with. Entries stay in the order they
/// were added, so that a career plays on the same after a load; adding or removing one moves the others.
template <class Value>
class CompetitionMap {
public:
    struct Entry {
        Competition* competition = nullptr;
        Value value{};

        void Serialize(auto& archive) {
            archive("competition", competition);
            archive("value", value);
        }
    };

    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    const Value* Find(const Competition* competition) const {
        const auto found = std::ranges::find(entries, competition, &Entry::competition);
        return found != entries.end() ? &found->value : nullptr;
    }
    Value* Find(const Competition* competition) { return const_cast<Value*>(std::as_const(*this).Find(competition)); }

    /// The value, or zero or null without an entry.
    Value Get(const Competition* competition) const {
        const Value* value = Find(competition);
        return value != nullptr ? *value : Value{};
    }

    /// Adds the entry when it is missing.
    Value& operator[](Competition* competition) {
        Value* value = Find(competition);
        return value != nullptr ? *value : entries.emplace_back(Entry{competition, Value{}}).value;
    }

    void Remove(const Competition* competition) {
        std::erase_if(entries, [competition](const Entry& entry) { return entry.competition == competition; });
    }
    void Clear() { entries.clear(); }

    /// Saves the entries as one member of the map's owner.
    void SerializeAs(const auto& name, auto& archive) { archive(name, entries); }

private:
    std::vector<Entry> entries;
};
