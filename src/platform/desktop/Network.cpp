/*
 * Sends one ping and lets the caller poll for its answer without waiting, judges where a URL
 * leads, and opens URLs in the browser.
 */
#include "platform/Network.h"

#include <QDesktopServices>
#include <QHostAddress>
#include <QUrl>
#include <arpa/inet.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/desktop/QtText.h"

// On a datagram ICMP socket the kernel fills in the id and the checksum, and delivers only this socket's replies.
Echo::Echo(const std::string& address) {
    // Only a dotted IPv4 address parses. Names are not looked up, and no socket is opened for
    // them.
    sockaddr_in target{.sin_family = AF_INET};
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1) {
        return;
    }
    socketId = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    const icmphdr request{.type = ICMP_ECHO};
    sent = socketId >= 0 &&
           sendto(socketId, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target), sizeof target) > 0;
}

Echo::~Echo() {
    if (socketId >= 0) {
        close(socketId);
    }
}

bool Echo::IsAnswered() {
    icmphdr reply{};
    // Receiving takes the reply off the socket, so the answer is kept for later calls. With
    // nothing there yet, recv fails at once.
    answered = answered || (sent && recv(socketId, &reply, sizeof reply, 0) > 0 && reply.type == ICMP_ECHOREPLY);
    return answered;
}

namespace Network {

bool IsLoopback(const std::string& url) {
    const QString host = QUrl(ToQt(url)).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool IsConfidential(const std::string& url) {
    // Loopback traffic never leaves the machine, so it needs no encryption.
    return QUrl(ToQt(url)).scheme() == "https" || IsLoopback(url);
}

void OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(ToQt(url)))) {
        Log::Warning("No browser could open {0}", url);
    }
}

}  // namespace Network
