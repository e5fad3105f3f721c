#pragma once

/// The program's memory as the device lends it.
namespace Memory {

/// Hands back to the device what a large piece of work has freed, such as the reading of a team file on threads of its
/// own, which the allocator would otherwise keep in reserve for those threads.
void GiveBackFreed();

}  // namespace Memory
