#include "editor/ComparingFault.h"

#include <new>

#include "editor/import/TeamSearch.h"

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the linker's --wrap sets these names.
extern "C" {

// SearchTask::Advance(std::int64_t& budget), as the linker names it.
bool __real__ZN10SearchTask7AdvanceERl(SearchTask* task, std::int64_t& budget);

bool __wrap__ZN10SearchTask7AdvanceERl(SearchTask* task, std::int64_t& budget) {
    if (ComparingFault::active) {
        throw std::bad_alloc();
    }
    return __real__ZN10SearchTask7AdvanceERl(task, budget);
}
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)
