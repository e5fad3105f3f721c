#include "platform/Memory.h"

#include <malloc.h>

void Memory::FreeEachPieceAtOnce() {
    mallopt(M_MXFAST, 0);  // No pieces are kept aside in the allocator's fast bins.
}

void Memory::GiveBackFreed() {
    malloc_trim(0);
}
