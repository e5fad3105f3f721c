/*
 * Reads tables as text and cuts them into lists or rows, and writes finished files. Both kinds of
 * table pass through ReadLines and Split, so blank lines, comments and blanks around a piece are
 * gone before a table is interpreted. Errors in a table carry its name and the line.
 */
#include "Tables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "BuildSettings.h"

namespace {

Words ReadLines(const std::string& table) {
    Words lines = Split(ReadFile(TablePath(table)), '\n');
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return lines;
}

std::string_view Trimmed(std::string_view text) {
    // Files are read as binary, so Windows line ends leave a "\r" to remove.
    constexpr auto BLANKS = " \r";
    const auto first = text.find_first_not_of(BLANKS);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

}  // namespace

Lists ReadLists(const std::string& table) {
    Lists lists;
    for (const std::string& line : ReadLines(table)) {
        const auto mark = line.find_first_of(":=");
        if (mark == line.npos) {
            throw std::runtime_error(table + ": a line names no list: " + line);
        }
        // The first mark decides: after ":" blanks separate the items, after "=" only commas do,
        // so "a = b c, d" holds "b c" and "d".
        const Words items = Split(line.substr(mark + 1), line[mark] == ':' ? ' ' : ',');
        Words& list = lists[std::string(Trimmed(line.substr(0, mark)))];
        list.insert(list.end(), items.begin(), items.end());
    }
    return lists;
}

std::vector<Words> ReadRows(const std::string& table, char separator, std::size_t columns) {
    std::vector<Words> rows;
    for (const std::string& line : ReadLines(table)) {
        rows.push_back(Split(line, separator));
        // Split drops empty pieces, so a row with an empty column comes out too short and is
        // refused.
        if (rows.back().size() != columns) {
            throw std::runtime_error(table + ": wrong number of columns: " + line);
        }
    }
    return rows;
}

const Words& ListNamed(const Lists& lists, const std::string& name) {
    const auto found = lists.find(name);
    // A name with nothing after its mark still makes an entry, hence the test for an empty list.
    if (found == lists.end() || found->second.empty()) {
        throw std::runtime_error("no table defines \"" + name + "\"");
    }
    return found->second;
}

std::string ListHolding(const Lists& lists, const std::string& word) {
    for (const auto& [name, words] : lists) {
        if (std::ranges::find(words, word) != words.end()) {
            return name;
        }
    }
    return {};
}

Words Split(std::string_view text, char separator) {
    Words pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find gives npos, and min turns that into the end of the
        // text.
        const auto end = std::min(text.find(separator, start), text.size());
        if (const auto piece = Trimmed(text.substr(start, end - start)); !piece.empty()) {
            pieces.emplace_back(piece);
        }
        start = end + 1;
    }
    return pieces;
}

std::filesystem::path TablePath(const std::string& table) {
    return std::filesystem::path(TABLES_FOLDER) / table;
}

std::string ReadFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // A bare file name has no parent until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test reveals a failed write that the destructor would keep quiet about.
    if (!(file << bytes << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}
