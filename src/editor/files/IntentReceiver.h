#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// Takes the team files that another program opens with the game, and offers to import them one after the other.
/// However many arrive at once, a bounded number wait, and the player hears of what was left out or could not be read
/// once, not file by file. Each file is copied into the cache the moment it arrives, beside the frames and beside the
/// other copies, so that one whose read never returns holds up no other. A copy that the game's end cut short is
/// named at the next start, and a finished one is offered then.
class IntentReceiver : public Instance<IntentReceiver> {
public:
    IntentReceiver();
    IntentReceiver(const IntentReceiver&) = delete;
    /// Calls the copies under way off, and waits for none of them.
    ~IntentReceiver();

    /// The most files that wait to be offered; later ones are only counted.
    static constexpr std::size_t MOST_WAITING = 50;

    /// Paths from the command line, and how many more it had. They are offered once CheckFileOpen is called. A stream,
    /// such as a pipe that a shell made, names no file that could be copied, and the player hears so.
    void Receive(std::vector<Path> files, std::size_t leftOut = 0, const std::vector<Path>& streams = {});
    /// Files that a later start of the game handed to this one. They are offered at once, as when the game comes back
    /// to the front, or at the first check while the game is still starting. One whose path is not absolute cannot be
    /// found from here, and the player hears that it cannot be opened; `tooLong` are the names of paths too long for
    /// any file.
    void ReceiveHandedOver(std::vector<Path> files, std::size_t leftOut = 0, const std::vector<Path>& streams = {},
                           std::vector<Path> tooLong = {});

    /// True when a file has arrived, about which the player is now being asked.
    bool CheckFileOpen();

private:
    struct Copy;
    /// A file that waits to be offered.
    struct Waiting {
        Path file;                   ///< As it was handed over.
        std::uint64_t number = 0;    ///< Names its copy in the cache.
        std::shared_ptr<Copy> copy;  ///< Shared with the thread that makes it.
        bool passed = false;         ///< The offer no longer waits for its open to tell of it with the others.
    };
    /// A file that was not offered, the text key that tells why and the reason behind it, when there is one.
    struct Unread {
        Path file;
        const char* textKey;
        std::string reason;
        bool isStream = false;  ///< Named by a path such as /dev/fd/63, whose last part alone says nothing.

        std::string Shown() const { return isStream ? file.string() : file.filename().string(); }
    };

    void Take(std::vector<Path>& files, std::size_t leftOut);
    void TakeFormerCopies();
    void TakeStreams(const std::vector<Path>& streams);
    void Refuse(Path file, const char* textKey, std::string reason = {}, bool isStream = false);
    Routine OfferWaitingFiles();
    void TellWhatWasLost();

    Path folder;  ///< Where the copies wait, each as a number with the name of what it copies beside it.
    std::deque<Waiting> waiting;  ///< In the order they came; one leaves once the player has answered for it.
    /// What the player has not yet heard of: files that could not be read, and how many were left out.
    std::vector<Unread> unreadable;
    std::size_t leftOut = 0;
    std::uint64_t nextNumber = 0;
    RoutineHandle offering;
    bool hasChecked = false;
};
