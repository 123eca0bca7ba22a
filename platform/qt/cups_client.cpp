/*
 * Binds libcups at run time and wraps one server connection whose waits can be ended from outside.
 * Load fills a table of function pointers, which a CupsConnection borrows to connect in its
 * constructor. From then on libcups calls OnWait whenever it has waited a while, and OnWait weighs
 * keepWaiting and the deadline and records why it stopped. A caller that wants the full limit for
 * a call has to run Restart before it.
 */
#include "platform/qt/cups_client.h"

#include <dlfcn.h>

namespace finvista::qt {

namespace {

// The cast is unchecked: a signature in CupsLibrary that differs from the one in libcups goes
// unnoticed until the call.
template <typename Function> bool Resolve(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}

} // namespace

std::unique_ptr<CupsLibrary> CupsLibrary::Load() {
    void* handle = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    std::unique_ptr<CupsLibrary> cups(new CupsLibrary);
    CupsLibrary& c = *cups;
    // The chain stops at the first missing name and leaves the pointers after it unset, so an
    // incomplete table must not leave this function.
    const bool complete = Resolve(handle, "cupsServer", c.cupsServer) &&
                          Resolve(handle, "ippPort", c.ippPort) &&
                          Resolve(handle, "cupsEncryption", c.cupsEncryption) &&
                          Resolve(handle, "httpConnect2", c.httpConnect2) &&
                          Resolve(handle, "httpSetTimeout", c.httpSetTimeout) &&
                          Resolve(handle, "httpClose", c.httpClose) &&
                          Resolve(handle, "cupsGetNamedDest", c.cupsGetNamedDest) &&
                          Resolve(handle, "cupsFreeDests", c.cupsFreeDests) &&
                          Resolve(handle, "cupsGetOption", c.cupsGetOption) &&
                          Resolve(handle, "cupsCopyDestInfo", c.cupsCopyDestInfo) &&
                          Resolve(handle, "cupsFreeDestInfo", c.cupsFreeDestInfo) &&
                          Resolve(handle, "cupsGetDestMediaDefault", c.cupsGetDestMediaDefault) &&
                          Resolve(handle, "cupsCreateJob", c.cupsCreateJob) &&
                          Resolve(handle, "cupsStartDocument", c.cupsStartDocument) &&
                          Resolve(handle, "cupsWriteRequestData", c.cupsWriteRequestData) &&
                          Resolve(handle, "cupsFinishDocument", c.cupsFinishDocument) &&
                          Resolve(handle, "cupsCancelJob2", c.cupsCancelJob2) &&
                          Resolve(handle, "cupsLastErrorString", c.cupsLastErrorString);
    return complete ? std::move(cups) : nullptr;
}

// The table is kept by reference and has to outlive the connection, whose destructor still calls
// httpClose through it.
CupsConnection::CupsConnection(const CupsLibrary& cups, std::chrono::milliseconds limit,
                               std::function<bool()> keepWaiting)
    : cups(cups), limit(limit), keepWaiting(std::move(keepWaiting)) {
    const char* host = cups.cupsServer();
    server = host ? host : "";
    if (server.empty())
        return;
    // A server that takes no connection at all is no server; one that takes it and then says
    // nothing is caught by the waits below.
    int cancel = 0;
    // Nothing sets cancel during the attempt, so keepWaiting is not asked while connecting; only
    // the limit ends it.
    http = cups.httpConnect2(server.c_str(), cups.ippPort(), nullptr, AF_UNSPEC,
                             cups.cupsEncryption(), 1, static_cast<int>(limit.count()), &cancel);
    if (!http)
        return;
    constexpr double WaitSeconds = 0.1;
    cups.httpSetTimeout(http, WaitSeconds, &CupsConnection::OnWait, this);
    // Sets the first deadline after the connection stands, so the time spent connecting does not
    // count against it.
    Restart();
}

CupsConnection::~CupsConnection() {
    if (http)
        cups.httpClose(http);
}

// Clears timedOut but not gaveUp: once the caller has given up, that answer stays for the life of
// the connection.
void CupsConnection::Restart() {
    deadline = std::chrono::steady_clock::now() + limit;
    timedOut = false;
}

// Returning 0 ends the wait, 1 continues it. The caller is asked first, so when both reasons hold
// only gaveUp is set. With a limit of 5000 ms, the first call at or after 5000 ms since Restart
// ends the wait.
int CupsConnection::OnWait(http_t* /*http*/, void* data) {
    auto& connection = *static_cast<CupsConnection*>(data);
    if (connection.keepWaiting && !connection.keepWaiting()) {
        connection.gaveUp = true;
        return 0;
    }
    if (std::chrono::steady_clock::now() >= connection.deadline) {
        connection.timedOut = true;
        return 0;
    }
    return 1;
}

} // namespace finvista::qt
