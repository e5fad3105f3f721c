#include "platform/desktop/SingleCopy.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>

#include "platform/Log.h"

namespace {

/// A start that can neither take the folder nor reach the copy that holds it gives up after this.
constexpr qint64 GIVE_UP_MILLISECONDS = 5000;
constexpr unsigned long RETRY_MILLISECONDS = 50;
constexpr int SOCKET_WAIT_MILLISECONDS = 2000;
constexpr qsizetype LONGEST_MESSAGE_BYTES = qsizetype{1} << 20;
const QByteArray MESSAGE_MARK = "zubafon team files 1";

/// Two spellings of one folder share one lock and one socket.
Path Resolved(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    Path resolved = std::filesystem::weakly_canonical(folder, error);
    return error ? std::filesystem::absolute(folder) : resolved;
}

/// Local socket names are short, so the folder goes in as a hash.
QString SocketNameOf(const Path& folder) {
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(folder.string()), QCryptographicHash::Sha256);
    return "zubafon-" + QString::fromLatin1(hash.toHex().left(32));
}

QByteArray MessageOf(const std::vector<Path>& files) {
    QList<QByteArray> paths;
    for (const Path& file : files) {
        paths.push_back(QByteArray::fromStdString(std::filesystem::absolute(file).string()));
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << MESSAGE_MARK << paths;
    return message;
}

std::optional<std::vector<Path>> FilesOf(const QByteArray& message) {
    QDataStream in(message);
    QByteArray mark;
    QList<QByteArray> paths;
    in >> mark >> paths;
    if (message.size() > LONGEST_MESSAGE_BYTES || in.status() != QDataStream::Ok || mark != MESSAGE_MARK) {
        return std::nullopt;
    }
    std::vector<Path> files;
    for (const QByteArray& path : paths) {
        files.emplace_back(path.toStdString());
    }
    return files;
}

}  // namespace

SingleCopy::SingleCopy(const Path& dataFolder)
    : folder(Resolved(dataFolder)),
      socketName(SocketNameOf(folder)),
      lock(QString::fromStdString((folder / "zubafon.lock").string())) {
    QObject::connect(&server, &QLocalServer::newConnection, [this] { Accept(); });
}

SingleCopy::~SingleCopy() {
    // What arrives while the game ends has nowhere to go.
    for (QLocalSocket* socket : server.findChildren<QLocalSocket*>()) {
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
    }
    server.close();
}

SingleCopy::Outcome SingleCopy::RunOrHandOver(const std::vector<Path>& files) {
    QElapsedTimer waiting;
    waiting.start();
    // Between the checks the copy that runs may be starting, or ending and giving the folder up.
    while (true) {
        if (TakeFolder()) {
            return Outcome::Running;
        }
        if (HandOver(files)) {
            return Outcome::HandedOver;
        }
        if (waiting.elapsed() > GIVE_UP_MILLISECONDS) {
            Log::Error("Another copy of the game uses {0} and does not answer", folder.string());
            return Outcome::Failed;
        }
        QThread::msleep(RETRY_MILLISECONDS);
    }
}

bool SingleCopy::TakeFolder() {
    if (!lock.tryLock(0)) {
        if (lock.error() == QLockFile::LockFailedError) {
            return false;
        }
        // A folder that cannot hold the lock holds no saves either; the game tells the player when it tries.
        Log::Warning("The game runs without its lock file {0}", lock.fileName().toStdString());
        return true;
    }
    // A socket left behind by a copy that was killed is in the way.
    QLocalServer::removeServer(socketName);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(socketName)) {
        Log::Warning("Later starts of the game cannot reach this one: {0}", server.errorString().toStdString());
    }
    return true;
}

bool SingleCopy::HandOver(const std::vector<Path>& files) {
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(SOCKET_WAIT_MILLISECONDS)) {
        return false;
    }
    socket.write(MessageOf(files));
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(SOCKET_WAIT_MILLISECONDS)) {
    }
    const bool sent = socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    return sent;
}

void SingleCopy::Accept() {
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        auto message = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, message] {
            *message += socket->readAll();
            if (message->size() > LONGEST_MESSAGE_BYTES) {
                socket->abort();
            }
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket, message] {
            *message += socket->readAll();
            socket->deleteLater();
            if (std::optional<std::vector<Path>> files = FilesOf(*message)) {
                Deliver(std::move(*files));
            } else {
                Log::Warning("A message on the game's local socket was not understood");
            }
        });
    }
}

void SingleCopy::OnHandedOver(Handler receiver) {
    handler = std::move(receiver);
    for (std::vector<Path>& files : std::exchange(undelivered, {})) {
        Deliver(std::move(files));
    }
}

void SingleCopy::Deliver(std::vector<Path> files) {
    if (handler) {
        handler(std::move(files));
    } else {
        undelivered.push_back(std::move(files));
    }
}
