#pragma once

/// The program's memory as the device lends it.
namespace Memory {

/// Has every piece that is freed from now on joined to its free neighbours as it is freed, rather than gathered to be
/// tidied all at once by a later allocation: so the cost of freeing many small pieces, such as the former IDs of a
/// thousand clubs, lies in the steps that free them, and no later step, however small, pays for them all.
void FreeEachPieceAtOnce();

/// Hands back to the device what a large piece of work has freed, such as the reading of a team file on threads of its
/// own, which the allocator would otherwise keep in reserve for those threads. A thread of its own does that soon
/// after, since the device takes the pages back at a cost that grows with them, which no frame could bear.
void GiveBackFreed();

}  // namespace Memory
