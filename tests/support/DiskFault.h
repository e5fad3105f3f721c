#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

/// Makes one file operation go wrong. The linker routes the game's calls of open, write, fsync, rename and unlink, and
/// of close for a file opened for writing, through here; while a DiskFault lives they are counted from 0, and the
/// chosen one does not happen (a closed file is closed all the same, as the system does). Only the calls of the thread
/// that made it count, unless it reaches every thread, for work that the game does beside the frames while the test
/// waits for it.
class DiskFault {
public:
    enum class Effect { Fail, KillProcess };
    enum class Reach { ThisThread, EveryThread };

    explicit DiskFault(int operationNumber, Effect effect = Effect::Fail, Reach reach = Reach::ThisThread);
    DiskFault(const DiskFault&) = delete;
    ~DiskFault();

    /// The name of the call that was made to fail; empty while there have been too few.
    const std::string& FailedCall() const { return failedCall; }

    /// Runs `work` in a copy of this process that is killed at the given file operation. False when the work had
    /// fewer operations and ran to its end.
    static bool KillAt(int operationNumber, const std::function<void()>& work, Reach reach = Reach::ThisThread);

    /// Counts a call and answers whether it is the one to go wrong.
    static bool IsDue(const char* call);
    /// Kills the process, or sets `errno` and answers what a failed call returns.
    static int Strike(int error);

private:
    static DiskFault* Active() { return active != nullptr ? active : everywhere.load(); }

    static inline thread_local DiskFault* active = nullptr;
    static inline std::atomic<DiskFault*> everywhere = nullptr;

    Reach reach;
    std::atomic<int> operationsLeft;
    Effect effect;
    std::string failedCall;
};

/// Holds the writes of every other thread while it lives, so that a test sees the game while work beside the frames
/// is under way.
class HeldWrites {
public:
    HeldWrites();
    HeldWrites(const HeldWrites&) = delete;
    ~HeldWrites() { Release(); }

    /// Returns once a write of another thread waits.
    void WaitForAWrite();
    void Release();

    /// Called for each write: waits while writes of this thread are held.
    static void Pass();

private:
    static inline HeldWrites* active = nullptr;  ///< Guarded by `lock`.
    static std::mutex lock;
    static std::condition_variable changed;

    std::thread::id owner;
    bool hasWaiter = false;
};

/// Holds every open of a file whose name ends so, on whatever thread, while it lives, as a mount that does not answer
/// would; then the open goes on.
class HeldOpens {
public:
    explicit HeldOpens(std::string nameEnding);
    HeldOpens(const HeldOpens&) = delete;
    ~HeldOpens();

    /// Called for each open: waits while opens of such a file are held.
    static void Pass(const char* path);

private:
    /// Changed under `lock`; read without it first, so that an open takes no lock unless opens are held, as in a
    /// child that a fork made while another thread held it.
    static inline std::atomic<HeldOpens*> active = nullptr;
    static std::mutex lock;
    static std::condition_variable changed;

    std::string ending;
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
