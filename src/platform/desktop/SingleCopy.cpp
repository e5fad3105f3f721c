#include "platform/desktop/SingleCopy.h"

#include <cerrno>
#include <cstring>

#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/desktop/SingleCopySocket.h"

namespace {

/// A start that can neither take the folder nor reach the copy that holds it gives up after this. A copy that holds
/// the folder listens from the moment it has it until just before it lets it go, so this covers only a copy that cannot
/// listen at all.
constexpr qint64 GIVE_UP_MILLISECONDS = 5000;
constexpr unsigned long RETRY_MILLISECONDS = 50;
constexpr int CONNECT_MILLISECONDS = 2000;
/// How long a start waits for the running copy before it tells the player that it waits; it goes on waiting. A copy
/// that is starting or ending answers at once from a thread of its own, so this is only for one that is stopped.
constexpr qint64 ANSWER_MILLISECONDS = 5000;
/// One look at a hand-over that waits, so that the start's window stays alive.
constexpr int LOOK_MILLISECONDS = 100;
/// A path longer than any that names a file goes as its name alone, so that the player hears which it was.
constexpr qsizetype LONGEST_PATH_BYTES = 4096;
constexpr qsizetype LONGEST_NAME_BYTES = 255;
constexpr quint32 LONGEST_MESSAGE_BYTES = 64 + SingleCopy::MOST_PATHS * (LONGEST_PATH_BYTES + 4);
/// Later starts talk one at a time and leave at once; more than this at a time are not starts of the game.
constexpr std::size_t MOST_CONNECTIONS = 16;
/// A peer that sends nothing for this long is closed.
constexpr int IDLE_MILLISECONDS = 30'000;
constexpr int ACCEPT_AGAIN_MILLISECONDS = 200;
constexpr int LISTEN_BACKLOG = 64;
const QByteArray MESSAGE_MARK = "zubafon team files 4";
/// The running copy greets each later start with READY, and a start sends its files only then, so that nothing is
/// sent to a copy that cannot take it. DELIVERED answers the files; a copy that is still starting greets with
/// STARTING, and one that is ending greets or answers with ENDING; neither has taken anything.
constexpr char READY = 'r';
constexpr char DELIVERED = 'y';
constexpr char STARTING = 's';
constexpr char ENDING = 'e';

/// Two spellings of one folder share one lock and one socket.
Path Resolved(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Path resolved = std::filesystem::weakly_canonical(folder, error);
    if (!error) {
        return resolved;
    }
    Path absolute = std::filesystem::absolute(folder, error);
    return error ? folder : absolute;
}

void Say(int descriptor, char greeting) {
    [[maybe_unused]] const ssize_t sent = ::send(descriptor, &greeting, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

/// The length of what follows, then the mark, the number of paths left out, the paths, the streams and the names of
/// paths too long for any file. The paths are absolute already, or could not be made so.
QByteArray MessageOf(const StartFiles& start) {
    QList<QByteArray> paths;
    QList<QByteArray> streams;
    QList<QByteArray> tooLong;
    quint64 leftOut = 0;
    for (const auto& [names, into] : {std::pair{&start.files, &paths}, std::pair{&start.streams, &streams}}) {
        for (const Path& file : *names) {
            QByteArray path = QByteArray::fromStdString(file.native());
            if (paths.size() + streams.size() + tooLong.size() >= qsizetype{SingleCopy::MOST_PATHS}) {
                ++leftOut;
            } else if (path.size() <= LONGEST_PATH_BYTES) {
                into->push_back(std::move(path));
            } else {
                tooLong.push_back(QByteArray::fromStdString(file.filename().native()).left(LONGEST_NAME_BYTES));
            }
        }
    }
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << MESSAGE_MARK << leftOut;
    for (const QList<QByteArray>* list : {&paths, &streams, &tooLong}) {
        out << quint32(list->size());
        for (const QByteArray& path : *list) {
            out << path;
        }
    }
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << quint32(body.size());
    return message + body;
}

std::optional<SingleCopy::HandOver> HandOverOf(const QByteArray& body) {
    QDataStream in(body);
    QByteArray mark;
    quint64 leftOut = 0;
    in >> mark >> leftOut;
    if (in.status() != QDataStream::Ok || mark != MESSAGE_MARK) {
        return std::nullopt;
    }
    SingleCopy::HandOver handOver{.leftOut = leftOut};
    for (std::vector<Path>* list : {&handOver.files, &handOver.streams, &handOver.tooLong}) {
        quint32 count = 0;
        in >> count;
        const std::size_t before = handOver.files.size() + handOver.streams.size() + handOver.tooLong.size();
        if (in.status() != QDataStream::Ok || before + count > SingleCopy::MOST_PATHS) {
            return std::nullopt;
        }
        for (quint32 i = 0; i < count; ++i) {
            QByteArray path;
            in >> path;
            list->emplace_back(path.toStdString());  // The bytes as sent, whatever they encode.
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        return std::nullopt;
    }
    return handOver;
}

std::string LastError() {
    return std::strerror(errno);
}

}  // namespace

/// One later start talking to the running copy.
struct SingleCopy::Connection {
    explicit Connection(QLocalSocket* socket) : socket(socket) {
        idle.setSingleShot(true);
        idle.setInterval(IDLE_MILLISECONDS);
        idle.start();
    }

    QLocalSocket* socket;
    QByteArray bytes;
    QTimer idle;
};

/// This start's side of a hand-over that has not been answered yet.
struct SingleCopy::Pending {
    QLocalSocket socket;
    bool greeted = false;  ///< The files went out after the running copy's greeting.
};

SingleCopy::SingleCopy(const Path& dataFolder) : folder(Resolved(dataFolder)), lock(folder / "zubafon.lock") {
    acceptAgain.setSingleShot(true);
    acceptAgain.setInterval(ACCEPT_AGAIN_MILLISECONDS);
    QObject::connect(&acceptAgain, &QTimer::timeout, [this] {
        if (incoming) {
            incoming->setEnabled(true);
        }
    });
}

SingleCopy::~SingleCopy() {
    StopReceiving();
    StopAnswering();
    for (const int end : stopAnswering) {
        if (end >= 0) {
            ::close(end);
        }
    }
    // The socket goes before the lock, so that a later start that finds no listener finds the folder free at once.
    CloseListener();
}

SingleCopy::Outcome SingleCopy::RunOrHandOver(const StartFiles& startFiles) {
    files = startFiles;
    socketPath = SingleCopySocket::PathFor(folder, socketProblem);
    return Take();
}

SingleCopy::Outcome SingleCopy::Continue() {
    if (pending) {
        if (const std::optional<Outcome> outcome = Answered(Follow())) {
            return *outcome;
        }
        // It closed, or ended, and took nothing: the folder is looked at afresh.
    }
    return Take();
}

std::optional<SingleCopy::Outcome> SingleCopy::Answered(Sent sent) {
    switch (sent) {
        case Sent::Delivered:
            return Outcome::HandedOver;
        case Sent::Starting:
            problem = {.kind = StartProblem::Kind::Starting, .where = folder};
            return Outcome::Starting;
        case Sent::Ending:
            problem = {.kind = StartProblem::Kind::Ending, .where = folder};
            return Outcome::Ending;
        case Sent::Unanswered:
            problem = {.kind = StartProblem::Kind::Unanswered,
                       .where = folder,
                       .handed = pending->greeted && pending->socket.bytesToWrite() == 0};
            return Outcome::Unanswered;
        case Sent::NoListener:
            break;
    }
    return std::nullopt;
}

SingleCopy::Outcome SingleCopy::Take() {
    pending.reset();
    problem = {};
    QElapsedTimer waiting;
    waiting.start();
    // Between the checks the copy that runs may be starting, or ending and giving the folder up.
    while (true) {
        const SingleCopyLock::State state = lock.TryTake(socketPath ? socketPath->string() : "");
        switch (state) {
            case SingleCopyLock::State::Held:
                if (!socketPath) {
                    socketPath = SingleCopySocket::MakeShortSocketPath(socketProblem);
                    if (socketPath) {
                        lock.WriteNote(socketPath->string());
                    }
                }
                if (socketPath) {
                    Listen();
                } else {
                    Log::Warning("Later starts of the game cannot reach this one: {0}", socketProblem.Text());
                }
                return Outcome::Running;
            case SingleCopyLock::State::Unwritable:
                // Its top may take no file while the folders below it still can be written: two copies would.
                problem = {.kind = StartProblem::Kind::LockUnwritable,
                           .where = folder,
                           .detail = lock.Problem(),
                           .code = lock.ProblemCode()};
                return Outcome::Failed;
            case SingleCopyLock::State::Unusable:
                problem = {.kind = StartProblem::Kind::LockUnusable,
                           .where = folder / "zubafon.lock",
                           .detail = lock.Problem(),
                           .code = lock.ProblemCode()};
                return Outcome::Failed;
            case SingleCopyLock::State::NoLocks:
            case SingleCopyLock::State::HeldElsewhere:
                break;
        }
        // Another start may see another runtime folder, so the holder's note says where it listens; a holder that
        // could not write its note listens where this start would.
        const Path noted = lock.HoldersNote();
        Sent sent = noted.is_absolute() ? Send(noted) : Sent::NoListener;
        if (sent == Sent::NoListener && socketPath && *socketPath != noted) {
            sent = Send(*socketPath);
        }
        if (const std::optional<Outcome> outcome = Answered(sent)) {
            return *outcome;
        }
        if (state == SingleCopyLock::State::NoLocks) {
            // Without locks a copy that cannot be reached, even one on another computer, cannot be told from none.
            problem = {.kind = StartProblem::Kind::NoLocks,
                       .where = folder,
                       .detail = lock.Problem(),
                       .code = lock.ProblemCode()};
            return Outcome::Failed;
        }
        if (waiting.elapsed() > GIVE_UP_MILLISECONDS) {
            problem = {.kind = StartProblem::Kind::Unreachable, .where = folder};
            if (!socketPath) {
                problem.detail = socketProblem.Text();
                problem.socket = socketProblem;
            }
            return Outcome::Failed;
        }
        QThread::msleep(RETRY_MILLISECONDS);
    }
}

void SingleCopy::Listen() {
    // What a killed copy left is in the way, and only a copy that holds the lock listens here.
    if (const Path former = lock.FormerNote(); former.is_absolute() && former != *socketPath) {
        SingleCopySocket::RemoveSocket(former);
    }
    const std::string name = socketPath->string();
    ::unlink(name.c_str());
    sockaddr_un address{.sun_family = AF_UNIX};
    std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
    listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, LISTEN_BACKLOG) != 0) {
        Log::Warning("Later starts of the game cannot reach this one: {0}", LastError());
        CloseListener();
        return;
    }
    // The event loop takes later starts once the game can take their files; until then they hear that it is starting.
    StartAnswering(STARTING);
}

void SingleCopy::CloseListener() {
    incoming.reset();
    if (listener >= 0) {
        ::close(listener);
        SingleCopySocket::RemoveSocket(*socketPath);
        listener = -1;
    }
}

void SingleCopy::StopReceiving() {
    if (!receiving) {
        return;
    }
    receiving = false;
    acceptAgain.stop();
    incoming.reset();
    while (!connections.empty()) {
        Say(int(connections.front().socket->socketDescriptor()), ENDING);
        Drop(connections.begin());
    }
    // The end may take seconds without an event loop, as when the clubs are saved, so a thread of its own answers.
    StopAnswering();
    StartAnswering(ENDING);
}

void SingleCopy::StartAnswering(char greeting) {
    if (listener < 0 || (stopAnswering[0] < 0 && ::pipe2(stopAnswering, O_CLOEXEC | O_NONBLOCK) != 0)) {
        return;
    }
    answering = std::jthread([this, greeting](const std::stop_token& stop) { Answer(stop, greeting); });
}

void SingleCopy::StopAnswering() {
    if (!answering.joinable()) {
        return;
    }
    answering.request_stop();
    const char wake = 0;
    [[maybe_unused]] const ssize_t written = ::write(stopAnswering[1], &wake, 1);
    answering.join();
    char drained = 0;
    while (::read(stopAnswering[0], &drained, 1) > 0) {
    }
}

/// Touches nothing but the listener, which stays open until this thread has been joined.
void SingleCopy::Answer(const std::stop_token& stop, char greeting) const {
    const uid_t user = ::geteuid();
    while (!stop.stop_requested()) {
        pollfd waits[2] = {{.fd = listener, .events = POLLIN}, {.fd = stopAnswering[0], .events = POLLIN}};
        if (::poll(waits, 2, -1) < 0 && errno != EINTR) {
            return;
        }
        if ((waits[1].revents & POLLIN) != 0) {
            return;
        }
        for (int descriptor = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); descriptor >= 0;
             descriptor = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) {
            if (SingleCopySocket::PeerOf(descriptor) == user) {
                Say(descriptor, greeting);
            }
            ::close(descriptor);
        }
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
            ::poll(nullptr, 0, ACCEPT_AGAIN_MILLISECONDS);  // Out of descriptors: a moment, instead of spinning.
        }
    }
}

SingleCopy::Sent SingleCopy::Send(const Path& target) {
    const uid_t user = ::geteuid();
    if (!SingleCopySocket::IsPrivateFolder(target.parent_path(), user) ||
        !SingleCopySocket::IsUsersSocket(target, user)) {
        return Sent::NoListener;
    }
    // Connected by the path's bytes, which need not be text.
    const int descriptor = SingleCopySocket::ConnectTo(target, CONNECT_MILLISECONDS);
    if (descriptor < 0) {
        return Sent::NoListener;
    }
    pending = std::make_unique<Pending>();
    QLocalSocket& socket = pending->socket;
    if (!socket.setSocketDescriptor(descriptor, QLocalSocket::ConnectedState, QIODevice::ReadWrite)) {
        ::close(descriptor);
        pending.reset();
        return Sent::NoListener;
    }
    if (SingleCopySocket::PeerOf(int(socket.socketDescriptor())) != user) {
        Log::Warning("The game's local socket {0} is held by another user", target.string());
        pending.reset();
        return Sent::NoListener;
    }
    QElapsedTimer waited;
    waited.start();
    Sent sent = Follow();
    while (sent == Sent::Unanswered && waited.elapsed() < ANSWER_MILLISECONDS) {
        sent = Follow();
    }
    return sent;
}

SingleCopy::Sent SingleCopy::Follow() {
    QLocalSocket& socket = pending->socket;
    if (socket.bytesToWrite() > 0) {
        socket.waitForBytesWritten(LOOK_MILLISECONDS);
    } else if (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState) {
        socket.waitForReadyRead(LOOK_MILLISECONDS);
    }
    char answer = 0;
    while (socket.bytesAvailable() > 0 && socket.getChar(&answer)) {
        if (answer == READY && !pending->greeted) {
            pending->greeted = true;
            socket.write(MessageOf(files));
            socket.waitForBytesWritten(LOOK_MILLISECONDS);
            continue;
        }
        const Sent sent = answer == ENDING                          ? Sent::Ending
                          : answer == STARTING                      ? Sent::Starting
                          : answer == DELIVERED && pending->greeted ? Sent::Delivered
                                                                    : Sent::NoListener;
        pending.reset();
        return sent;
    }
    if (socket.state() != QLocalSocket::ConnectedState) {
        pending.reset();  // A copy that closes without answering took nothing.
        return Sent::NoListener;
    }
    return Sent::Unanswered;
}

void SingleCopy::Accept() {
    while (receiving) {
        const int descriptor = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (descriptor < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: the oldest peer makes room, and the listener waits a moment instead of spinning.
                if (!connections.empty()) {
                    Drop(connections.begin());
                }
                incoming->setEnabled(false);
                acceptAgain.start();
            }
            return;
        }
        if (SingleCopySocket::PeerOf(descriptor) != ::geteuid()) {
            Log::Warning("A connection of another user to the game's local socket was refused");
            ::close(descriptor);
            continue;
        }
        if (connections.size() >= MOST_CONNECTIONS) {
            Drop(connections.begin());
        }
        auto* socket = new QLocalSocket;
        socket->setSocketDescriptor(descriptor, QLocalSocket::ConnectedState, QIODevice::ReadWrite);
        socket->putChar(READY);
        Connection& connection = connections.emplace_back(socket);
        const auto where = std::prev(connections.end());  // A list keeps its places while others come and go.
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, where] { Read(where); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, where] { Drop(where); });
        QObject::connect(&connection.idle, &QTimer::timeout, socket, [this, where] { Drop(where); });
    }
}

void SingleCopy::Read(std::list<Connection>::iterator connection) {
    QByteArray& bytes = connection->bytes;
    bytes += connection->socket->read(LONGEST_MESSAGE_BYTES + 4 - bytes.size());
    connection->idle.start();
    quint32 length = 0;
    QDataStream(bytes) >> length;
    if (bytes.size() < 4 || (length <= LONGEST_MESSAGE_BYTES && bytes.size() < qsizetype{4} + length)) {
        return;
    }
    std::optional<HandOver> handOver;
    if (length <= LONGEST_MESSAGE_BYTES && bytes.size() == qsizetype{4} + length) {
        handOver = HandOverOf(bytes.sliced(4));
    }
    if (!handOver) {
        Log::Warning("A message on the game's local socket was not understood");
        return Drop(connection);
    }
    connection->socket->putChar(DELIVERED);
    connection->socket->disconnectFromServer();
    Deliver(std::move(*handOver));
}

void SingleCopy::Drop(std::list<Connection>::iterator connection) {
    QLocalSocket* socket = connection->socket;
    socket->disconnect();
    connection->idle.disconnect();
    connections.erase(connection);
    socket->abort();
    socket->deleteLater();
}

void SingleCopy::OnHandedOver(Handler receiver) {
    handler = std::move(receiver);
    if (receiving && listener >= 0 && !incoming) {
        StopAnswering();
        incoming = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
        QObject::connect(incoming.get(), &QSocketNotifier::activated, [this] { Accept(); });
    }
    for (HandOver& handOver : std::exchange(undelivered, {})) {
        Deliver(std::move(handOver));
    }
}

void SingleCopy::Deliver(HandOver handOver) {
    if (handler) {
        handler(std::move(handOver));
    } else if (undelivered.size() < MOST_CONNECTIONS) {
        undelivered.push_back(std::move(handOver));
    } else {
        undelivered.back().leftOut += handOver.files.size() + handOver.leftOut;
    }
}
