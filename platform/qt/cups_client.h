// The print server through libcups, which is loaded when the first document goes to a queue,
// so a program start never pays for it. Every call waits on one connection whose waits end
// after a time limit or when the caller gives up.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <cups/cups.h>

namespace finvista::qt {

// The functions of libcups that printing uses, looked up once in the loaded library.
class CupsLibrary {
public:
    // nullptr when libcups cannot be loaded. The library stays loaded for the rest of the run:
    // libcups keeps thread-specific data whose destructors run when a thread ends.
    static std::unique_ptr<CupsLibrary> Load();
    CupsLibrary(const CupsLibrary&) = delete;
    CupsLibrary& operator=(const CupsLibrary&) = delete;

    const char* (*cupsServer)() = nullptr;
    int (*ippPort)();
    http_encryption_t (*cupsEncryption)();
    http_t* (*httpConnect2)(const char*, int, http_addrlist_t*, int, http_encryption_t, int, int,
                            int*);
    void (*httpSetTimeout)(http_t*, double, http_timeout_cb_t, void*);
    void (*httpClose)(http_t*);
    cups_dest_t* (*cupsGetNamedDest)(http_t*, const char*, const char*);
    void (*cupsFreeDests)(int, cups_dest_t*);
    const char* (*cupsGetOption)(const char*, int, cups_option_t*);
    cups_dinfo_t* (*cupsCopyDestInfo)(http_t*, cups_dest_t*);
    void (*cupsFreeDestInfo)(cups_dinfo_t*);
    int (*cupsGetDestMediaDefault)(http_t*, cups_dest_t*, cups_dinfo_t*, unsigned, cups_size_t*);
    int (*cupsCreateJob)(http_t*, const char*, const char*, int, cups_option_t*);
    http_status_t (*cupsStartDocument)(http_t*, const char*, int, const char*, const char*, int);
    http_status_t (*cupsWriteRequestData)(http_t*, const char*, size_t);
    ipp_status_t (*cupsFinishDocument)(http_t*, const char*);
    ipp_status_t (*cupsCancelJob2)(http_t*, const char*, int, int);
    const char* (*cupsLastErrorString)();

private:
    CupsLibrary() = default;
};

// One connection to the print server. A wait that goes on asks keepWaiting every tenth of a
// second (the caller lets its abort dialog see its events there); a wait ends when it answers
// false or when the server has been silent for longer than the limit since the last Restart.
class CupsConnection {
public:
    enum class State { NoServer, Connected };
    CupsConnection(const CupsLibrary& cups, std::chrono::milliseconds limit,
                   std::function<bool()> keepWaiting);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    // nullptr when no server could be reached at all.
    http_t* Http() const { return http; }
    // The time limit starts anew for the next call.
    void Restart();
    // Whether a wait ended because the server did not answer in time, or because the caller
    // gave up.
    bool TimedOut() const { return timedOut; }
    bool GaveUp() const { return gaveUp; }
    // Where the server is, for the user.
    const std::string& Server() const { return server; }

private:
    static int OnWait(http_t* http, void* connection);

    const CupsLibrary& cups;
    std::chrono::milliseconds limit;
    std::function<bool()> keepWaiting;
    std::chrono::steady_clock::time_point deadline;
    std::string server;
    http_t* http = nullptr;
    bool timedOut = false;
    bool gaveUp = false;
};

} // namespace finvista::qt
