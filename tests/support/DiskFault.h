#pragma once

#include <functional>
#include <string>

/// Makes one file operation go wrong. The linker routes the game's calls of open, write, fsync, rename and unlink, and
/// of close for a file opened for writing, through here; while a DiskFault lives they are counted from 0, and the
/// chosen one does not happen (a closed file is closed all the same, as the system does).
class DiskFault {
public:
    enum class Effect { Fail, KillProcess };

    explicit DiskFault(int operationNumber, Effect effect = Effect::Fail);
    DiskFault(const DiskFault&) = delete;
    ~DiskFault();

    /// The name of the call that was made to fail; empty while there have been too few.
    const std::string& FailedCall() const { return failedCall; }

    /// Runs `work` in a copy of this process that is killed at the given file operation. False when the work had
    /// fewer operations and ran to its end.
    static bool KillAt(int operationNumber, const std::function<void()>& work);

    /// Counts a call and answers whether it is the one to go wrong.
    static bool IsDue(const char* call);
    /// Kills the process, or sets `errno` and answers what a failed call returns.
    static int Strike(int error);

private:
    static inline thread_local DiskFault* active = nullptr;

    int operationsLeft;
    Effect effect;
    std::string failedCall;
};

/// Makes the disk read-only while it lives: every open for writing, rename and unlink fails as on such a disk, for
/// every user alike.
class ReadOnlyDisk {
public:
    ReadOnlyDisk() { active = true; }
    ReadOnlyDisk(const ReadOnlyDisk&) = delete;
    ~ReadOnlyDisk() { active = false; }

    static inline thread_local bool active = false;
};
