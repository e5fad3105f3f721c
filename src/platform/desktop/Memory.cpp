#include "platform/Memory.h"

#include <atomic>
#include <thread>

#include <malloc.h>

namespace {

std::atomic<bool> isTrimming = false;
std::atomic<bool> isAsked = false;

/// Until no call has come since the last round began.
void Trim() {
    do {
        while (isAsked.exchange(false)) {
            malloc_trim(0);
        }
        isTrimming.store(false);
    } while (isAsked.load() && !isTrimming.exchange(true));
}

}  // namespace

void Memory::FreeEachPieceAtOnce() {
    mallopt(M_MXFAST, 0);  // No pieces are kept aside in the allocator's fast bins.
}

void Memory::GiveBackFreed() {
    isAsked.store(true);
    if (!isTrimming.exchange(true)) {
        std::thread(Trim).detach();
    }
}
