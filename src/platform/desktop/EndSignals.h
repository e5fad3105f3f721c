#pragma once

#include <functional>
#include <mutex>
#include <thread>

#include <QObject>

#include "platform/Signal.h"

/// The system's requests to end, as at a logout or Ctrl+C (SIGTERM, SIGHUP, SIGINT). Every thread holds them, and one
/// thread of their own takes them: all that are pending when it takes one are one request, whatever their kinds and
/// whichever threads the game has. While the event loop follows them, a request reaches it as a call of `onEnd`, so
/// that the game can end in good order. The system may ask in several ways one right after the other, as a logout sends
/// SIGTERM and then SIGHUP: a request of a kind not taken yet is part of the same one. A kind asked again once the
/// event loop has begun that end, as a second Ctrl+C, and any request before or after the event loop follows them, ends
/// the game at once, as the system's own handling does. Programs that the game starts get the three back as the system
/// gives them, neither held nor ignored.
class EndSignals {
public:
    /// First thing in main(), before any thread exists: a thread holds what the thread that started it held.
    EndSignals();
    EndSignals(const EndSignals&) = delete;
    ~EndSignals();

    /// Until the subscription ends, which is before the application object goes, requests reach the event loop as
    /// calls of `onEnd`; only the first of them is made.
    [[nodiscard]] Subscription Follow(std::function<void()> onEnd);

private:
    void TakeRequests();
    void Hand(unsigned kinds);
    void Begin();

    int requests = -1;  ///< Where the held requests are read, a signalfd.
    int stop[2] = {-1, -1};
    std::jthread taking;
    QObject receiver;  ///< What the event loop takes a request on; a request it has not taken yet goes with it.

    std::mutex mutex;        ///< Guards `following`, `ending` and `taken` between the taking thread and the event loop.
    bool following = false;  ///< A subscription of Follow is held.
    bool ending = false;     ///< The event loop has begun to end the game.
    unsigned taken = 0;      ///< The kinds of request taken so far, a bit each.
    std::function<void()> onEnd;
};
