#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Routine.h"

/// One HTTP or HTTPS request. It starts when it is made, never blocks a frame, and is abandoned when it is destroyed.
/// Certificates are always verified. A request with a body never follows a redirect.
class WebRequest {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    struct Options {
        std::string url;
        double timeoutSeconds = 0;            ///< Of the frame clock, for the whole request; 0 for none.
        std::optional<std::string> formBody;  ///< Makes it a POST of these name=value pairs.
        std::size_t maxReplyBytes = std::size_t{4} << 20;
    };

    explicit WebRequest(const Options& options);
    ~WebRequest();

    bool IsDone() const { return result != Result::InProgress; }
    [[nodiscard]] FrameWait End() const {
        return Until([this] { return IsDone(); });
    }

    Result result = Result::InProgress;
    std::int64_t responseCode = 0;  ///< 0 while no response has come.
    /// "HTTP/1.1 500 Reason" for an error status, else the text key of what went wrong. It never holds the address.
    std::string error;
    std::string body;
    float downloadProgress = 0;  ///< From 0 to 1; stays 0 when the server does not say how much it sends.

private:
    struct Transfer;

    void Finish(Result outcome, std::string errorText = {});
    Routine TimeOut(double seconds);

    std::unique_ptr<Transfer> transfer;
    RoutineOwner routines;
};

/// One ICMP echo to an IPv4 address, sent when it is made.
class Echo {
public:
    explicit Echo(const std::string& address);
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;
    ~Echo();

    /// False for a bad address, and on a system that lets no ordinary program send echoes.
    bool WasSent() const { return sent; }
    bool IsAnswered();

private:
    int socketId = -1;
    bool sent = false;
    bool answered = false;
};

namespace Network {

bool IsLoopback(const std::string& url);
/// Nobody can listen in on a request to this address: it is HTTPS, or stays on this machine.
bool IsConfidential(const std::string& url);
/// Hands a web address to the system's browser.
void OpenUrl(const std::string& url);

}  // namespace Network
