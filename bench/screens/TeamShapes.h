#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

/// The team files that the import's figures are taken on, made again from their names: the clubs a player makes in the
/// editor, the built-in world in disguise, and files at and beyond what a shared file may hold. The same name, count
/// and seed always give the same bytes, so that anyone can remake a file and its figures.
namespace TeamShapes {

struct Shape {
    std::string name;
    std::string what;                  ///< As the figures name the file.
    std::size_t defaultClubs;          ///< Unless the command line says how many.
    bool takesClubs = true;            ///< Whether a count changes the file.
    std::size_t defaultMegabytes = 0;  ///< Of each club's logo, for the shapes whose logos are of a size given.
};

/// Every shape, in the order the figures come.
const std::vector<Shape>& All();

/// Writes the shape as a team file. Club i of a shape depends only on the seed and on i, so that the first clubs of a
/// larger file are the clubs of a smaller one. `megabytes` sizes the logos of the shapes that take a size. Throws
/// std::invalid_argument for an unknown name. Returns the bytes.
std::uintmax_t Make(const std::string& name, const Path& out, std::optional<std::size_t> clubs, std::uint64_t seed,
                    std::optional<std::size_t> megabytes = std::nullopt);

}  // namespace TeamShapes
