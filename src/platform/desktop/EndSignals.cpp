#include "platform/desktop/EndSignals.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "platform/Log.h"

namespace {

constexpr std::array ENDING_SIGNALS = {SIGTERM, SIGHUP, SIGINT};
constexpr int WAIT_AGAIN_MILLISECONDS = 100;

/// The three are held in every thread, so that only the taking thread sees them.
std::atomic<bool> held = false;

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int number : ENDING_SIGNALS) {
        sigaddset(&set, number);
    }
    return set;
}

void SetDefault(int number) {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(number, &byDefault, nullptr);
}

/// One bit for each of the three.
unsigned KindOf(int number) {
    for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
        if (ENDING_SIGNALS[i] == number) {
            return 1U << i;
        }
    }
    return 0;
}

/// The first signal of a set of kinds.
int NumberOf(unsigned kinds) {
    for (std::size_t i = 0; i < ENDING_SIGNALS.size(); ++i) {
        if ((kinds & (1U << i)) != 0) {
            return ENDING_SIGNALS[i];
        }
    }
    return SIGTERM;
}

/// In the child of a fork, which keeps the forking thread's mask through the program it starts: that program gets the
/// three as the system gives them. Qt's detached starts (QProcess::startDetached, and QDesktopServices through it) fork
/// and so run this; QProcess::start does not, and a program started so would keep them held.
void GiveBackInChild() {
    if (!held) {
        return;
    }
    const int savedError = errno;
    for (const int number : ENDING_SIGNALS) {
        SetDefault(number);
    }
    const sigset_t set = EndingSignals();
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    errno = savedError;
}

/// Ends the process as the system's own handling of the signal does, so that whoever sent it sees it killed by it.
[[noreturn]] void EndAsTheSystemDoes(int number) {
    SetDefault(number);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, number);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(number);
    std::_Exit(128 + number);
}

}  // namespace

EndSignals::EndSignals() {
    static const bool givenBack = ::pthread_atfork(nullptr, nullptr, GiveBackInChild) == 0;
    // The game takes them itself, also in a start that was told to ignore one, as nohup does.
    for (const int number : ENDING_SIGNALS) {
        SetDefault(number);
    }
    if (!givenBack || ::pipe2(stop, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    const sigset_t set = EndingSignals();
    ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
    held = true;
    requests = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    try {
        if (requests >= 0) {
            taking = std::jthread([this] { TakeRequests(); });
            return;
        }
    } catch (const std::system_error&) {
    }
    held = false;
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

EndSignals::~EndSignals() {
    if (taking.joinable()) {
        const char wake = 0;
        [[maybe_unused]] const ssize_t written = ::write(stop[1], &wake, 1);
        taking.join();
    }
    for (const int end : {requests, stop[0], stop[1]}) {
        if (end >= 0) {
            ::close(end);
        }
    }
    // From here on the system handles them, including one that came just now.
    if (held.exchange(false)) {
        const sigset_t set = EndingSignals();
        ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

Subscription EndSignals::Follow(std::function<void()> onEnd) {
    if (!taking.joinable()) {
        Log::Warning("The system's requests to end cannot be followed, and end the game at once");
    }
    this->onEnd = std::move(onEnd);
    {
        const std::scoped_lock lock(mutex);
        following = true;
        ending = false;
        taken = 0;
    }
    return {nullptr, [this](void*) {
                const std::scoped_lock lock(mutex);
                following = false;
            }};
}

/// Touches nothing but the two descriptors and what `mutex` guards.
void EndSignals::TakeRequests() {
    for (;;) {
        pollfd waits[2] = {{.fd = requests, .events = POLLIN}, {.fd = stop[0], .events = POLLIN}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno != EINTR) {
                ::poll(nullptr, 0, WAIT_AGAIN_MILLISECONDS);  // Out of memory for now: a moment, instead of spinning.
            }
            continue;
        }
        if (waits[1].revents != 0) {
            return;
        }
        // Every request pending now is one, whatever its kinds.
        std::array<signalfd_siginfo, ENDING_SIGNALS.size()> taken;
        unsigned kinds = 0;
        for (ssize_t got = ::read(requests, taken.data(), sizeof taken); got > 0;
             got = ::read(requests, taken.data(), sizeof taken)) {
            for (std::size_t i = 0; i < std::size_t(got) / sizeof(signalfd_siginfo); ++i) {
                kinds |= KindOf(int(taken[i].ssi_signo));
            }
        }
        if (kinds != 0) {
            Hand(kinds);
        }
    }
}

void EndSignals::Hand(unsigned kinds) {
    const std::scoped_lock lock(mutex);
    if (!following) {
        EndAsTheSystemDoes(NumberOf(kinds));
    }
    // The system asks in several ways at once, as a logout sends SIGTERM and SIGHUP one right after the other: a kind
    // not taken yet is the same request, and only one asked again once the end has begun ends the game at once.
    if (const unsigned again = kinds & taken; ending && again != 0) {
        EndAsTheSystemDoes(NumberOf(again));
    }
    taken |= kinds;
    if (!ending) {
        // Requests handed before the event loop gets to the first are the same request.
        QMetaObject::invokeMethod(&receiver, [this] { Begin(); }, Qt::QueuedConnection);
    }
}

void EndSignals::Begin() {
    {
        const std::scoped_lock lock(mutex);
        if (!following || ending) {
            return;
        }
        ending = true;
    }
    onEnd();
}
