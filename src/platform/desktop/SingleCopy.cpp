#include "platform/desktop/SingleCopy.h"

#include <cerrno>
#include <cstring>

#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/desktop/SingleCopySocket.h"

namespace {

/// A start that can neither take the folder nor reach the copy that holds it gives up after this.
constexpr qint64 GIVE_UP_MILLISECONDS = 5000;
constexpr unsigned long RETRY_MILLISECONDS = 50;
constexpr int CONNECT_MILLISECONDS = 2000;
/// The running copy answers from its event loop, which a long step of the game may hold for a while.
constexpr int ANSWER_MILLISECONDS = 30'000;
/// A path longer than any that names a file is only counted.
constexpr qsizetype LONGEST_PATH_BYTES = 4096;
constexpr quint32 LONGEST_MESSAGE_BYTES = 64 + SingleCopy::MOST_PATHS * (LONGEST_PATH_BYTES + 4);
/// Later starts talk one at a time and leave at once; more than this at a time are not starts of the game.
constexpr std::size_t MOST_CONNECTIONS = 16;
/// A peer that sends nothing for this long is closed.
constexpr int IDLE_MILLISECONDS = 30'000;
constexpr int ACCEPT_AGAIN_MILLISECONDS = 200;
constexpr int LISTEN_BACKLOG = 64;
const QByteArray MESSAGE_MARK = "zubafon team files 2";
constexpr char ANSWER = 'y';

/// Two spellings of one folder share one lock and one socket.
Path Resolved(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Path resolved = std::filesystem::weakly_canonical(folder, error);
    return error ? std::filesystem::absolute(folder) : resolved;
}

/// The length of what follows, then the mark, the number of paths left out and the paths.
QByteArray MessageOf(const std::vector<Path>& files) {
    QList<QByteArray> paths;
    quint64 leftOut = 0;
    for (const Path& file : files) {
        QByteArray path = QByteArray::fromStdString(std::filesystem::absolute(file).string());
        if (paths.size() < qsizetype{SingleCopy::MOST_PATHS} && path.size() <= LONGEST_PATH_BYTES) {
            paths.push_back(std::move(path));
        } else {
            ++leftOut;
        }
    }
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    out << MESSAGE_MARK << leftOut << quint32(paths.size());
    for (const QByteArray& path : paths) {
        out << path;
    }
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << quint32(body.size());
    return message + body;
}

std::optional<SingleCopy::HandOver> HandOverOf(const QByteArray& body) {
    QDataStream in(body);
    QByteArray mark;
    quint64 leftOut = 0;
    quint32 count = 0;
    in >> mark >> leftOut >> count;
    if (in.status() != QDataStream::Ok || mark != MESSAGE_MARK || count > SingleCopy::MOST_PATHS) {
        return std::nullopt;
    }
    SingleCopy::HandOver handOver{.leftOut = leftOut};
    for (quint32 i = 0; i < count; ++i) {
        QByteArray path;
        in >> path;
        handOver.files.emplace_back(path.toStdString());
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
}

SingleCopy::Outcome SingleCopy::RunOrHandOver(const std::vector<Path>& files) {
    std::string socketProblem;
    socketPath = SingleCopySocket::PathFor(folder, socketProblem);
    QElapsedTimer waiting;
    waiting.start();
    // Between the checks the copy that runs may be starting, or ending and giving the folder up.
    while (true) {
        switch (lock.TryTake(socketPath ? socketPath->string() : "")) {
            case SingleCopyLock::State::Held:
                if (socketPath) {
                    Listen();
                } else {
                    Log::Warning("Later starts of the game cannot reach this one: {0}", socketProblem);
                }
                return Outcome::Running;
            case SingleCopyLock::State::Unsupported:
                // A folder that cannot hold the lock holds no saves either; the game tells the player when it tries.
                Log::Warning("The game runs without its lock in {0}: {1}", folder.string(), lock.Problem());
                return Outcome::Running;
            case SingleCopyLock::State::Unusable:
                problem = "The game cannot open its lock file " + (folder / "zubafon.lock").string() + ": " +
                          lock.Problem() + ".\nRemove that file, or give it back to this user, and start again.";
                return Outcome::Failed;
            case SingleCopyLock::State::HeldElsewhere:
                break;
        }
        // Another start may see another runtime folder, so the holder's note says where it listens; a holder that
        // could not write its note listens where this start would.
        const Path noted = lock.HoldersNote();
        Sent sent = noted.is_absolute() ? Send(noted, files) : Sent::NoListener;
        if (sent == Sent::NoListener && socketPath && *socketPath != noted) {
            sent = Send(*socketPath, files);
        }
        if (sent == Sent::Delivered) {
            return Outcome::HandedOver;
        }
        if (sent == Sent::NoAnswer || waiting.elapsed() > GIVE_UP_MILLISECONDS) {
            problem = "Another copy of the game uses " + folder.string() + " and does not answer" +
                      (socketPath ? "" : " (" + socketProblem + ")") + ".\nClose it and start again.";
            return Outcome::Failed;
        }
        QThread::msleep(RETRY_MILLISECONDS);
    }
}

void SingleCopy::Listen() {
    const std::string name = socketPath->string();
    // What a killed copy left is in the way, and only a copy that holds the lock listens here.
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
    incoming = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
    QObject::connect(incoming.get(), &QSocketNotifier::activated, [this] { Accept(); });
}

void SingleCopy::CloseListener() {
    incoming.reset();
    if (listener >= 0) {
        ::close(listener);
        ::unlink(socketPath->c_str());
        listener = -1;
    }
}

void SingleCopy::StopReceiving() {
    receiving = false;
    acceptAgain.stop();
    CloseListener();
    while (!connections.empty()) {
        Drop(connections.begin());
    }
}

SingleCopy::Sent SingleCopy::Send(const Path& target, const std::vector<Path>& files) const {
    const uid_t user = ::geteuid();
    if (!SingleCopySocket::IsPrivateFolder(target.parent_path(), user) ||
        !SingleCopySocket::IsUsersSocket(target, user)) {
        return Sent::NoListener;
    }
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(target.string()));
    if (!socket.waitForConnected(CONNECT_MILLISECONDS)) {
        return Sent::NoListener;
    }
    if (SingleCopySocket::PeerOf(int(socket.socketDescriptor())) != user) {
        Log::Warning("The game's local socket {0} is held by another user", target.string());
        return Sent::NoListener;
    }
    socket.write(MessageOf(files));
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(ANSWER_MILLISECONDS)) {
    }
    // A copy that closes without answering was ending and took nothing.
    while (socket.bytesAvailable() == 0 && socket.state() == QLocalSocket::ConnectedState &&
           socket.waitForReadyRead(ANSWER_MILLISECONDS)) {
    }
    if (socket.bytesAvailable() > 0) {
        char answer = 0;
        return socket.getChar(&answer) && answer == ANSWER ? Sent::Delivered : Sent::NoListener;
    }
    return socket.state() == QLocalSocket::ConnectedState ? Sent::NoAnswer : Sent::NoListener;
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
    connection->socket->putChar(ANSWER);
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
