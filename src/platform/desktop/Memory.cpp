#include "platform/Memory.h"

#include <malloc.h>

void Memory::GiveBackFreed() {
    malloc_trim(0);
}
