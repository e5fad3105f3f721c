#include "platform/desktop/EndSignals.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"

namespace {

constexpr std::array ENDING_SIGNALS = {SIGTERM, SIGHUP, SIGINT};

/// Where the handler writes; a handler may do little more than that.
volatile std::sig_atomic_t writeEnd = -1;
/// Set by the event loop once it has begun to end the game.
volatile std::sig_atomic_t ending = 0;

/// A request becomes a byte for the event loop, which takes all that has come as one; once the event loop has begun to
/// end the game, one more ends it at once, even while the end keeps the event loop from turning. The handler stays in
/// place throughout, and the three signals wait while it runs, so none finds the system's handling by chance.
void OnEndSignal(int number) {
    const int savedError = errno;
    if (ending != 0) {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        ::sigaction(number, &byDefault, nullptr);
        ::raise(number);  // Arrives as soon as the handler returns.
    } else {
        const char byte = static_cast<char>(number);
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    }
    errno = savedError;
}

void SetHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : ENDING_SIGNALS) {
        sigaddset(&action.sa_mask, number);
    }
    for (const int number : ENDING_SIGNALS) {
        ::sigaction(number, &action, nullptr);
    }
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd(std::move(onEnd)) {
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Log::Warning("The system's requests to end cannot be followed: no pipe");
        return;
    }
    writeEnd = pipe[1];
    ending = 0;
    notifier.emplace(pipe[0], QSocketNotifier::Read);
    QObject::connect(&*notifier, &QSocketNotifier::activated, [this] { Take(); });
    SetHandler(OnEndSignal);
}

EndSignals::~EndSignals() {
    SetHandler(SIG_DFL);
    notifier.reset();
    for (const int end : pipe) {
        if (end >= 0) {
            ::close(end);
        }
    }
}

void EndSignals::Take() {
    // All that has come until now is one request.
    char bytes[16];
    bool requested = false;
    for (ssize_t got = ::read(pipe[0], bytes, sizeof bytes); got > 0; got = ::read(pipe[0], bytes, sizeof bytes)) {
        requested = true;
    }
    if (!requested || ending != 0) {
        return;
    }
    ending = 1;
    onEnd();
}
