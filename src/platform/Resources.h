#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files packed into the program, by names such as "style/palette.txt".
namespace Resources {

/// The bytes stay valid as long as the program runs.
std::optional<std::string_view> Read(std::string_view name);

/// The names of the files directly inside a folder, without the folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// The text files of a folder as one text, in the order of their names.
std::string Join(std::string_view folder);

}  // namespace Resources
