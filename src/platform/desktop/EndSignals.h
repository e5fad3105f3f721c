#pragma once

#include <functional>
#include <optional>

#include <QSocketNotifier>

/// The system's requests to end, as at a logout or Ctrl+C (SIGTERM, SIGHUP, SIGINT), reach the event loop as a call
/// of `onEnd`, so that the game can end in good order. A request that comes once the event loop has begun that end ends
/// the game at once, as the system's own handling does; requests that reach the event loop together, as a closing
/// terminal and a logout may send them, are one request and still let it end in good order.
class EndSignals {
public:
    explicit EndSignals(std::function<void()> onEnd);
    EndSignals(const EndSignals&) = delete;
    ~EndSignals();

private:
    void Take();

    int pipe[2] = {-1, -1};
    std::optional<QSocketNotifier> notifier;
    std::function<void()> onEnd;
};
