/*
 * Answers HTTP or HTTPS requests on a loopback port from within the caller's event loop. A new
 * connection becomes a socket owned by the listener; its bytes gather until CompleteRequest can
 * cut a request out of them, the handler turns that into a response, and Deliver writes as much of
 * it as the response asks for. Nothing moves unless events are processed, which WaitForNetwork
 * does while it also steps the frame clock.
 */
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/FrameClock.h"
#include "platform/Text.h"

namespace {

template <class T>
using Owned = std::unique_ptr<T, std::function<void(T*)>>;

// Lets an OpenSSL writer fill a memory BIO. The BIO owns the bytes, so they are copied into the
// result before it is freed.
QByteArray Pem(const std::function<void(BIO*)>& write) {
    const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    write(memory.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, size};
}

/// A fresh key with a self-signed certificate for 127.0.0.1.
QSslConfiguration NewIdentity(const char* name) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate(X509_new(), X509_free);
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24L * 3600);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(x, X509_get_subject_name(x));
    X509_set_pubkey(x, key.get());
    // Clients dial an IP address and the common name is free text, so the address must stand in
    // this extension for their host check to pass.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(x, address.get(), -1);
    // The signature covers everything set above, so signing has to stay the last change to the
    // certificate.
    X509_sign(x, key.get(), EVP_sha256());

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    identity.setLocalCertificate(QSslCertificate(Pem([x](BIO* out) { PEM_write_bio_X509(out, x); })));
    identity.setPrivateKey(
        QSslKey(Pem([&](BIO* out) { PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
                QSsl::Ec));
    return identity;
}

/// The one identity that this process takes for a certificate authority.
QSslConfiguration TrustedIdentity() {
    // Being static, the identity is made once, so a second HTTPS server still matches the
    // authority that clients took up with the first.
    static const QSslConfiguration identity = NewIdentity("Trusted test server");
    QSslConfiguration clients = QSslConfiguration::defaultConfiguration();
    // This replaces the list of authorities: connections that start from the default configuration
    // afterwards accept this certificate and no public one.
    clients.setCaCertificates({identity.localCertificate()});
    QSslConfiguration::setDefaultConfiguration(clients);
    return identity;
}

// A request is complete once the blank line has arrived and at least Content-Length bytes follow
// it. Without that header the capture is empty and counts as 0, so a plain GET is complete at the
// blank line.
std::optional<LoopbackServer::Request> CompleteRequest(const QByteArray& bytes) {
    static const QRegularExpression lengthHeader("content-length: *(\\d+)", QRegularExpression::CaseInsensitiveOption);
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    const QByteArray body = bytes.mid(headEnd + 4);
    if (headEnd < 0 || body.size() < lengthHeader.match(bytes.left(headEnd)).captured(1).toInt()) {
        return std::nullopt;
    }
    // "GET /a?b=1 HTTP/1.1" gives "GET" and "/a?b=1"; `value` yields an empty text where a word is
    // missing.
    const QByteArrayList words = bytes.left(headEnd).split(' ');
    return LoopbackServer::Request{words.value(0).toStdString(), words.value(1).toStdString(), body.toStdString()};
}

void Deliver(QTcpSocket& socket, const LoopbackServer::Response& response) {
    using enum LoopbackServer::Response::Delivery;
    if (response.delivery == Never) {
        return;
    }
    // The header below announces the full length in any case: of a body of 10 bytes 5 are sent,
    // and the client can tell that the rest is lacking.
    const std::size_t sent = response.delivery == Whole ? response.body.size() : response.body.size() / 2;
    socket.write(QByteArray::fromStdString(
        fmt::format("HTTP/1.1 {0} Status\r\nContent-Length: {1}\r\nConnection: close\r\n{2}\r\n{3}", response.status,
                    response.body.size(), response.location.empty() ? "" : "Location: " + response.location + "\r\n",
                    response.body.substr(0, sent))));
    // After StallHalfWay the connection stays open and the client goes on waiting. Otherwise the
    // socket closes once its pending bytes are written.
    if (response.delivery != StallHalfWay) {
        socket.disconnectFromHost();
    }
}

}  // namespace

class LoopbackServer::Listener : public QTcpServer {
public:
    // Empty for plain HTTP. It also decides the scheme in `root`.
    std::optional<QSslConfiguration> identity;
    Handler handler;

private:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        socket->setSocketDescriptor(descriptor);
        // `received` lives in the lambda, so every connection has its own buffer and a request may
        // arrive in several pieces.
        connect(socket, &QSslSocket::readyRead, this, [this, socket, received = QByteArray()]() mutable {
            if (const auto request = CompleteRequest(received += socket->readAll())) {
                Deliver(*socket, handler(*request));
            }
        });
        if (identity) {
            socket->setSslConfiguration(*identity);
            socket->startServerEncryption();
        }
    }
};

LoopbackServer::LoopbackServer(Transport transport, Handler handler) : listener(std::make_unique<Listener>()) {
    if (transport != Transport::Http) {
        listener->identity = transport == Transport::Https ? TrustedIdentity() : NewIdentity("Unknown test server");
    }
    listener->handler = std::move(handler);
    // Without a port given the system picks a free one, so `root` can be put together only after
    // this call.
    listener->listen(QHostAddress::LocalHost);
    root = fmt::format("{0}://127.0.0.1:{1}", listener->identity ? "https" : "http", listener->serverPort());
}

// Defined here because the unique_ptr needs the complete Listener to delete it.
LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::StopListening() {
    listener->close();
}

std::string LoopbackServer::Request::Command() const {
    return std::filesystem::path(target.substr(0, target.find('?'))).stem();
}

// Query fields are searched before body fields, so the query wins when both have the name. Plus
// signs become spaces before the percent codes are decoded, which keeps an encoded plus: "a+b%2Bc"
// gives "a b+c".
std::string LoopbackServer::Request::operator[](const std::string& name) const {
    for (const std::string& pair : Text::Split(target.substr(target.find('?') + 1) + "&" + body, '&')) {
        if (pair.starts_with(name + "=")) {
            const std::string value = Text::Replace(pair.substr(name.size() + 1), "+", " ");
            return QByteArray::fromPercentEncoding(QByteArray::fromStdString(value)).toStdString();
        }
    }
    return {};
}

// The condition is tested before the deadline, so one that already holds returns without
// processing any event.
void WaitForNetwork(const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(20'000); !condition();) {
        if (deadline.hasExpired()) {
            throw std::runtime_error("Waited in vain for the network");
        }
        QThread::msleep(1);
        QCoreApplication::processEvents();
        FrameClock::instance->Step(0.001);
    }
}
