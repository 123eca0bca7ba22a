// SIGTERM and SIGHUP, as a logout, a shutdown or a closed terminal send them, taken as a request
// to end the program the normal way: open dialogs cancelled, the settings written, exit 0.
#pragma once

namespace finvista::platform {

// While an object lives, the two signals no longer kill the program: each is remembered, and
// the descriptor becomes readable, so an event loop can watch it. The previous handlers come
// back when it ends. A signal that was ignored when the object was made stays ignored. One
// object at a time.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    bool Requested() const;
    // Readable once a signal has come; -1 when no pipe could be made (Requested still works).
    int NotifyDescriptor() const { return readEnd; }
    // Empties the descriptor, so that an event loop is not woken again for the same signal.
    void Drain() const;

private:
    int readEnd = -1;
};

} // namespace finvista::platform
