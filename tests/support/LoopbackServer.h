#pragma once

#include <functional>
#include <memory>
#include <string>

/// A small HTTP or HTTPS server on this machine, run by the test's own event loop. Each connection takes one request.
class LoopbackServer {
public:
    enum class Transport { Http, Https, HttpsUntrusted };

    struct Request {
        std::string method;
        std::string target;  ///< Path and query, as they arrived.
        std::string body;

        /// "gri" for "/commands/gri.asp?…".
        std::string Command() const;
        /// A decoded field of the query or the body; empty when there is none.
        std::string operator[](const std::string& name) const;
    };

    struct Response {
        enum class Delivery { Whole, CutShort, StallHalfWay, Never };

        std::string body;
        int status = 200;
        std::string location;
        Delivery delivery = Delivery::Whole;
    };

    using Handler = std::function<Response(const Request&)>;

    LoopbackServer(Transport transport, Handler handler);
    ~LoopbackServer();

    /// Such as "https://127.0.0.1:40123".
    const std::string& Root() const { return root; }
    /// From now on connections are refused.
    void StopListening();

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    std::string root;
};

/// Runs events and frames until the condition holds, with game time no faster than real time. Throws after 20 s.
void WaitForNetwork(const std::function<bool()>& condition);
