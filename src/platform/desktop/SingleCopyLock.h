#pragma once

#include <string>

#include "platform/Files.h"

/// The claim of one running copy on its data folder: the kernel's advisory lock on a file of the folder. The kernel
/// drops it the moment the process ends, however it ends, so what the file holds never decides who has the folder.
/// The holder writes its process and a note into it: for people who look, and for later starts, to find it.
class SingleCopyLock {
public:
    enum class State {
        Held,           ///< This process holds the folder.
        HeldElsewhere,  ///< A live process holds it.
        Unusable,       ///< The file, or a link in its place, exists but cannot be opened; Problem() says why.
        Unwritable,     ///< The folder takes no lock file; Problem() says why.
        NoLocks,        ///< The file system keeps no locks, as some network folders; Problem() says why.
    };

    explicit SingleCopyLock(Path file);
    SingleCopyLock(const SingleCopyLock&) = delete;
    ~SingleCopyLock();

    /// Once held, the file holds the process and the note, a line each.
    State TryTake(const std::string& note);
    /// While held: replaces the note.
    void WriteNote(const std::string& note);
    /// The note of the process that holds the file; empty when there is none yet.
    std::string HoldersNote() const;
    /// Once held: the note of the process that held the file before, which may have been killed.
    const std::string& FormerNote() const { return formerNote; }
    const std::string& Problem() const { return problem; }
    /// The system's error number behind Problem().
    int ProblemCode() const { return problemCode; }

private:
    bool Open();

    const Path file;
    int descriptor = -1;
    bool writable = false;
    std::string problem;
    int problemCode = 0;
    std::string formerNote;
};
