#pragma once

#include <atomic>

/// Makes the comparing of incoming clubs fail as when memory runs out: while one lives, each step of a club's search,
/// on whatever thread, throws std::bad_alloc. The linker routes the matcher's calls of the step through here.
class ComparingFault {
public:
    ComparingFault() { active = true; }
    ComparingFault(const ComparingFault&) = delete;
    ~ComparingFault() { active = false; }

    static inline std::atomic<bool> active = false;
};
