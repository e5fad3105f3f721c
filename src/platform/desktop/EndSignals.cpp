#include "platform/desktop/EndSignals.h"

#include <array>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Log.h"

namespace {

constexpr std::array ENDING_SIGNALS = {SIGTERM, SIGHUP, SIGINT};

/// Where the handler writes; a handler may do no more than that.
volatile std::sig_atomic_t writeEnd = -1;

void SetHandler(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : ENDING_SIGNALS) {
        ::sigaction(number, &action, nullptr);
    }
}

/// The second request, of whichever kind, finds the system's own handling.
void OnEndSignal(int number) {
    SetHandler(SIG_DFL);
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd) : onEnd(std::move(onEnd)) {
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        Log::Warning("The system's requests to end cannot be followed: no pipe");
        return;
    }
    writeEnd = pipe[1];
    notifier.emplace(pipe[0], QSocketNotifier::Read);
    QObject::connect(&*notifier, &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (::read(pipe[0], bytes, sizeof bytes) > 0) {
        }
        this->onEnd();
    });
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
