#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QSocketNotifier>
#include <QTimer>

#include "platform/Files.h"
#include "platform/desktop/SingleCopyLock.h"
#include "platform/desktop/SingleCopySocket.h"
#include "platform/desktop/StartFiles.h"

class QLocalSocket;

/// One running copy of the game per data folder. Two copies on one folder would write over each other's careers and
/// clubs, so a later start hands its team files to the copy that runs, which comes to the front, and leaves. The copy
/// holds the kernel's lock on a file of the folder and listens on a local socket in a folder of the user's own; the
/// lock of a copy that was killed is gone with it, and so is the socket file it left. A copy that is still starting
/// tells later starts so until it can take their files, and they wait for it however long its start takes; one that is
/// ending tells them so until it has let the folder go, and they wait for it and then run.
class SingleCopy {
public:
    /// The most paths that one start hands over; the rest are only counted.
    static constexpr std::size_t MOST_PATHS = 50;

    /// What one later start brought: its first paths, and how many more it was given. A path is as the system gave it,
    /// byte for byte; one that the start could not make absolute stays relative. Streams name what only that start
    /// could open, such as a pipe that its shell made; they are there to be told of.
    struct HandOver {
        std::vector<Path> files;
        std::size_t leftOut = 0;
        std::vector<Path> streams;  ///< Given to the start, but no file that the running copy could open.
        std::vector<Path> tooLong;  ///< The names of paths longer than any that names a file.
    };
    using Handler = std::function<void(HandOver handOver)>;

    explicit SingleCopy(const Path& dataFolder);
    SingleCopy(const SingleCopy&) = delete;
    ~SingleCopy();

    enum class Outcome {
        Running,     ///< This process holds the folder.
        HandedOver,  ///< The copy that runs took the files.
        Starting,    ///< The copy that holds the folder is starting; this start hands over once it can take files.
        Ending,      ///< The copy that holds the folder is ending; this start runs once it has ended.
        Unanswered,  ///< The copy that runs does not answer for now, as when it is stopped.
        Failed,      ///< Neither running nor handing over can be done; Problem() says why.
    };
    /// Makes this process the running copy, or hands the files to the one that is. Waits a few seconds at most.
    Outcome RunOrHandOver(const StartFiles& files);
    /// After Starting, Ending or Unanswered: looks again, waiting a moment at most, and gives what has come of it.
    Outcome Continue();

    /// Why a start does not run, or waits: the app puts it in words for the player.
    struct StartProblem {
        enum class Kind {
            None,
            LockUnusable,    ///< The lock file exists and cannot be opened.
            LockUnwritable,  ///< The data folder takes no lock file.
            NoLocks,         ///< The folder keeps no locks and no copy answered, so whether one runs cannot be known.
            Unreachable,     ///< A copy holds the folder and cannot be reached.
            Starting,        ///< The copy that holds the folder is starting.
            Ending,          ///< The copy that holds the folder is ending.
            Unanswered,      ///< The copy that runs has not answered yet.
        };
        Kind kind = Kind::None;
        Path where;                        ///< The data folder, or the lock file.
        std::string detail;                ///< The system's reason, in English, for the log; may be empty.
        int code = 0;                      ///< The system's error number behind it; 0 when there is none.
        SingleCopySocket::Problem socket;  ///< Unreachable: why this start has no socket, when it has none.
        bool handed = false;               ///< Unanswered: the files are in the running copy's queue and wait for it.
    };
    const StartProblem& Problem() const { return problem; }

    /// While this is the running copy: what later starts hand over, from the event loop. What came before is passed on
    /// at once. Until this is called later starts hear that the game is starting, and wait.
    void OnHandedOver(Handler receiver);
    /// From now on later starts hear that the game is ending, and wait for the folder.
    void StopReceiving();

private:
    enum class Sent { Delivered, NoListener, Starting, Ending, Unanswered };
    struct Connection;
    struct Pending;

    Outcome Take();
    void Listen();
    void CloseListener();
    Sent Send(const Path& target);
    Sent Follow();
    /// What the start comes to when the running copy has answered so; nothing when none listens.
    std::optional<Outcome> Answered(Sent sent);
    void Accept();
    void Read(std::list<Connection>::iterator connection);
    void Drop(std::list<Connection>::iterator connection);
    void Deliver(HandOver handOver);
    /// Greets every later start with `greeting` on a thread of its own, while the event loop cannot.
    void StartAnswering(char greeting);
    void StopAnswering();
    void Answer(const std::stop_token& stop, char greeting) const;

    const Path folder;
    SingleCopyLock lock;
    std::optional<Path> socketPath;
    SingleCopySocket::Problem socketProblem;
    StartProblem problem;
    StartFiles files;                  ///< Of this start, for a hand-over tried again.
    std::unique_ptr<Pending> pending;  ///< The hand-over that waits for an answer.
    int listener = -1;
    std::unique_ptr<QSocketNotifier> incoming;
    QTimer acceptAgain;                 ///< After an accept failed, as when the process had no descriptor left.
    std::list<Connection> connections;  ///< Oldest first.
    Handler handler;
    std::vector<HandOver> undelivered;
    bool receiving = true;
    int stopAnswering[2] = {-1, -1};  ///< Wakes the thread that answers while the game starts or ends.
    std::jthread answering;
};
