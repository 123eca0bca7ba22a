#include "platform/termination_signal.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace finvista::platform {

namespace {

// A signal handler reaches nothing but these: the flag and the pipe's write end.
volatile std::sig_atomic_t requested = 0;
volatile int notifyWriteEnd = -1;

struct sigaction previousTerm {};
struct sigaction previousHangUp {};
bool termCaught = false;
bool hangUpCaught = false;

// A signal that the starting process set to be ignored (nohup, a service manager) stays
// ignored: whoever started the program asked it to live on through that signal.
bool Catch(int signal, const struct sigaction& action, struct sigaction& previous) {
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN)
        return false;
    return ::sigaction(signal, &action, nullptr) == 0;
}

extern "C" void OnTerminationSignal(int /*signal*/) {
    const int savedErrno = errno;
    requested = 1;
    if (notifyWriteEnd >= 0) {
        const char byte = 1;
        // A full pipe already tells the loop; nothing is lost by a failed write.
        [[maybe_unused]] const ssize_t written = ::write(notifyWriteEnd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals() {
    requested = 0;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        readEnd = ends[0];
        notifyWriteEnd = ends[1];
    }
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    termCaught = Catch(SIGTERM, action, previousTerm);
    hangUpCaught = Catch(SIGHUP, action, previousHangUp);
}

TerminationSignals::~TerminationSignals() {
    if (termCaught)
        ::sigaction(SIGTERM, &previousTerm, nullptr);
    if (hangUpCaught)
        ::sigaction(SIGHUP, &previousHangUp, nullptr);
    if (notifyWriteEnd >= 0)
        ::close(notifyWriteEnd);
    notifyWriteEnd = -1;
    if (readEnd >= 0)
        ::close(readEnd);
}

bool TerminationSignals::Requested() const {
    return requested != 0;
}

void TerminationSignals::Drain() const {
    if (readEnd < 0)
        return;
    char buffer[64];
    while (::read(readEnd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace finvista::platform
