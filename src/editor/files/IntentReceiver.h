#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Instance.h"
#include "platform/Routine.h"

/// Takes the team files that another program opens with the game, and offers to import them one after the other.
/// However many arrive at once, a bounded number wait, each is read beside the frames, and the player hears of what
/// was left out or could not be read once, not file by file. At its start it clears what a stopped game left of the
/// files it copied and wrote.
class IntentReceiver : public Instance<IntentReceiver> {
public:
    IntentReceiver();
    IntentReceiver(const IntentReceiver&) = delete;
    /// Calls a copy under way off, and does not wait for it.
    ~IntentReceiver();

    /// The most files that wait to be offered; later ones are only counted.
    static constexpr std::size_t MOST_WAITING = 50;

    /// Paths from the command line, and how many more it had. They wait until CheckFileOpen is called. A stream, such
    /// as a pipe that a shell made, names no file that could be copied, and the player hears so.
    void Receive(std::vector<Path> files, std::size_t leftOut = 0, const std::vector<Path>& streams = {});
    /// Files that a later start of the game handed to this one. They are offered at once, as when the game comes back
    /// to the front, or at the first check while the game is still starting. One whose path is not absolute cannot be
    /// found from here, and the player hears that it cannot be opened.
    void ReceiveHandedOver(std::vector<Path> files, std::size_t leftOut = 0, const std::vector<Path>& streams = {});

    /// True when a file has arrived, about which the player is now being asked.
    bool CheckFileOpen();

private:
    struct Copy;
    /// A file that was not offered, the text key that tells why and the reason behind it, when there is one.
    struct Unread {
        Path file;
        const char* textKey;
        std::string reason;
        bool isStream = false;  ///< Named by a path such as /dev/fd/63, whose last part alone says nothing.

        std::string Shown() const { return isStream ? file.string() : file.filename().string(); }
    };

    void Take(std::vector<Path>& files, std::size_t leftOut);
    void TakeStreams(const std::vector<Path>& streams, std::size_t& leftOut);
    /// Why the file could not be copied; nothing once it was.
    RoutineOf<std::optional<Unread>> CopyToCache(Path received, Path copy);
    Routine OfferWaitingFiles();
    void TellWhatWasLost();

    std::deque<Path> waiting;  ///< The first is the one being offered, until the player has answered.
    /// What the player has not yet heard of: files that could not be read, and how many were left out.
    std::vector<Unread> unreadable;
    std::size_t leftOut = 0;
    RoutineHandle offering;
    std::shared_ptr<Copy> copying;  ///< The last copy begun.
    bool hasChecked = false;
};
