// Reads the tables of resources/world/ and writes the files made from them. Lines that begin with "#" are comments.
// Whatever goes wrong is thrown as std::runtime_error, which stops the build.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using Words = std::vector<std::string>;

/// Named lists, written "name: word word" or "name = a phrase, another phrase". A repeated name continues its list.
using Lists = std::map<std::string, Words>;

Lists ReadLists(const std::string& table);
std::vector<Words> ReadRows(const std::string& table, char separator, std::size_t columns);

/// The list of that name, which must exist.
const Words& ListNamed(const Lists& lists, const std::string& name);
/// The name of the first list that holds the word; empty when none does.
std::string ListHolding(const Lists& lists, const std::string& word);

/// The trimmed, non-empty pieces between separators.
Words Split(std::string_view text, char separator);

std::filesystem::path TablePath(const std::string& table);
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
