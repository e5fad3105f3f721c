#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/Files.h"
#include "platform/desktop/SingleCopyLock.h"

class QLocalSocket;

/// One running copy of the game per data folder. Two copies on one folder would write over each other's careers and
/// clubs, so a later start hands its team files to the copy that runs, which comes to the front, and leaves. The copy
/// holds the kernel's lock on a file of the folder and listens on a local socket in a folder of the user's own; the
/// lock of a copy that was killed is gone with it, and so is the socket file it left.
class SingleCopy {
public:
    /// The most paths that one start hands over; the rest are only counted.
    static constexpr std::size_t MOST_PATHS = 50;

    /// What one later start brought: its first paths, and how many more it was given.
    struct HandOver {
        std::vector<Path> files;
        std::size_t leftOut = 0;
    };
    using Handler = std::function<void(HandOver handOver)>;

    explicit SingleCopy(const Path& dataFolder);
    SingleCopy(const SingleCopy&) = delete;
    ~SingleCopy();

    /// Makes this process the running copy, or hands the files to the one that is. Failed when neither can be done;
    /// Problem() then says why, in words for the player.
    enum class Outcome { Running, HandedOver, Failed };
    Outcome RunOrHandOver(const std::vector<Path>& files);
    const std::string& Problem() const { return problem; }

    /// While this is the running copy: what later starts hand over, from the event loop. What came before is passed on
    /// at once.
    void OnHandedOver(Handler receiver);
    /// From now on later starts wait for the folder instead, as the game is ending.
    void StopReceiving();

private:
    enum class Sent { Delivered, NoListener, NoAnswer };
    struct Connection;

    void Listen();
    void CloseListener();
    Sent Send(const Path& target, const std::vector<Path>& files) const;
    void Accept();
    void Read(std::list<Connection>::iterator connection);
    void Drop(std::list<Connection>::iterator connection);
    void Deliver(HandOver handOver);

    const Path folder;
    SingleCopyLock lock;
    std::optional<Path> socketPath;
    std::string problem;
    int listener = -1;
    std::unique_ptr<QSocketNotifier> incoming;
    QTimer acceptAgain;                 ///< After an accept failed, as when the process had no descriptor left.
    std::list<Connection> connections;  ///< Oldest first.
    Handler handler;
    std::vector<HandOver> undelivered;
    bool receiving = true;
};
