#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Look-ups that the databases share. They name their records by index, with -1 for none.

template <class Record, class Test>
int FindIndex(const std::vector<Record>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

template <class Record>
int FindIndexByCode(const std::vector<Record>& records, std::string_view code) {
    return FindIndex(records, [code](const Record& record) { return record.code == code; });
}

/// Null when the index is out of range.
template <class Record>
const Record* RecordAt(const std::vector<Record>& records, int index) {
    return index >= 0 && index < std::ssize(records) ? &records[index] : nullptr;
}

inline const std::string& FlagOr(const std::string& flag, const std::string& defaultFlag) {
    return flag.empty() ? defaultFlag : flag;
}
