#pragma once

#include <stdexcept>

class World;

/// Whether the rules can safely run on a career. A save file may have been damaged or tampered with, and the rules
/// take for granted that indexes are in range and that links exist and agree; a load checks all that, once, here.
///
/// Every save runs the same checks, so they must hold whenever a career can be saved: from the start of a match day
/// until its last club is prepared. Both throw `Unsound`.
namespace CareerCheck {

struct Unsound : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Each saved field on its own: numbers of a size that arithmetic can bear, lists without gaps, ids in order. After
/// this it is safe to run `PostLoad`.
void CheckFields(const World& world);

/// The objects against the rules and against each other, once all links are in place.
void CheckConsistency(const World& world);

inline void Require(bool condition, const char* problem) {
    if (!condition) {
        throw Unsound(problem);
    }
}

}  // namespace CareerCheck
