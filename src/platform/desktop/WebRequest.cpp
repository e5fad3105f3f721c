/*
 * Runs one HTTP request, a GET or a form POST, on a network manager that the requests share. The
 * constructor sends it and connects two handlers: one gathers the body as it arrives, the other
 * judges the finished reply. They, the timeout and a refused URL all end in Finish, which settles
 * the outcome once. The handlers hold a pointer to the request, so Transfer must cut them off
 * before it goes.
 */
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <fmt/core.h>

#include "platform/Network.h"
#include "platform/desktop/QtText.h"

namespace {

constexpr const char* CANNOT_CONNECT = "CONNECTION_FAILED";
constexpr const char* NOT_TRUSTED = "CONNECTION_NOT_TRUSTED";
constexpr const char* TIMED_OUT = "CONNECTION_TIMED_OUT";
constexpr const char* INTERRUPTED = "CONNECTION_INTERRUPTED";
constexpr const char* TOO_LARGE = "CONNECTION_REPLY_TOO_LARGE";

QNetworkAccessManager& Manager() {
    // Becomes null when the post routine deletes the manager, so a later call makes a new one
    // instead of using a dead one.
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) {
        manager = new QNetworkAccessManager;
        // Its thread must end while the application object is still there.
        qAddPostRoutine([] { delete manager; });
    }
    return *manager;
}

QNetworkReply* Send(const QUrl& url, const std::optional<std::string>& formBody) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Cookies of a reply are not kept in the shared manager, where later requests would send them.
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!formBody) {
        return Manager().get(request);
    }
    // A redirected form is not sent on: a 302 arrives as the reply and ends as a ProtocolError.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return Manager().post(request, QByteArray::fromStdString(*formBody));
}

const char* ConnectionErrorKey(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::SslHandshakeFailedError:
            return NOT_TRUSTED;
        case QNetworkReply::TimeoutError:
            return TIMED_OUT;
        case QNetworkReply::RemoteHostClosedError:
            return INTERRUPTED;
        default:
            return CANNOT_CONNECT;
    }
}

}  // namespace

struct WebRequest::Transfer {
    // The order matters: abort() emits finished at once, which would call into a request that is
    // being destroyed. deleteLater() allows for destruction from within one of the reply's own
    // signals.
    ~Transfer() {
        if (reply) {
            reply->disconnect(&listener);
            if (reply->error() == QNetworkReply::NoError) {
                reply->abort();
            }
            reply->deleteLater();
        }
    }

    QPointer<QNetworkReply> reply;
    QObject listener;
};

WebRequest::WebRequest(const Options& options) : transfer(std::make_unique<Transfer>()) {
    const QUrl url(ToQt(options.url));
    if (url.scheme() != "http" && url.scheme() != "https") {
        Finish(Result::ConnectionError, CANNOT_CONNECT);
        return;
    }
    QNetworkReply* reply = transfer->reply = Send(url, options.formBody);
    QObject* listener = &transfer->listener;

    QObject::connect(reply, &QNetworkReply::readyRead, listener, [this, reply, limit = options.maxReplyBytes] {
        // One byte past the limit is enough to detect a reply that is too large: with a limit of
        // 100 and 90 bytes held, at most 11 are read. std::min keeps the unsigned subtraction from
        // wrapping.
        const QByteArray bytes = reply->read(static_cast<qint64>(limit - std::min(limit, body.size())) + 1);
        body.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        const float total = reply->header(QNetworkRequest::ContentLengthHeader).toFloat();
        downloadProgress = total > 0 ? std::min(1.0F, static_cast<float>(body.size()) / total) : 0;
        if (body.size() > limit) {
            Finish(Result::DataProcessingError, TOO_LARGE);
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, listener, [this, reply] {
        responseCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
        // The status is tested first because Qt reports an error for a 404 as well. A 200 whose
        // transfer broke off still falls through to the connection error.
        if (responseCode != 0 && responseCode / 100 != 2) {
            const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            Finish(Result::ProtocolError, fmt::format("HTTP/1.1 {0} {1}", responseCode, reason.toStdString()));
        } else if (responseCode == 0 || reply->error() != QNetworkReply::NoError) {
            Finish(Result::ConnectionError, ConnectionErrorKey(reply->error()));
        } else {
            Finish(Result::Success);
        }
    });
    // The time covers the whole transfer, not just silence; zero or less sets no limit.
    if (options.timeoutSeconds > 0) {
        routines.Start(TimeOut(options.timeoutSeconds));
    }
}

WebRequest::~WebRequest() = default;

// Once IsDone() holds, later calls change nothing, such as a timeout after success. The reply is
// only disconnected here; Transfer's destructor aborts and frees it.
void WebRequest::Finish(Result outcome, std::string errorText) {
    if (IsDone()) {
        return;
    }
    result = outcome;
    error = std::move(errorText);
    if (transfer->reply) {
        transfer->reply->disconnect(&transfer->listener);
    }
}

Routine WebRequest::TimeOut(double seconds) {
    co_await Seconds(seconds);
    Finish(Result::ConnectionError, TIMED_OUT);
}
