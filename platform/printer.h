// The printer object: prints a Printout on the default printer and reports its own errors.
#pragma once

#include "platform/print_device.h"

#include <string>

namespace finvista::platform {

class Backend;
class Printout;
class Window;

class Printer {
public:
    explicit Printer(Backend& backend) : backend(backend) {}

    // Runs the print loop: device context, print parameters, dialog-info query, abort dialog
    // and document, pages while HasPage agrees (at most up to page 32767) and the user has not
    // cancelled, end of document. A failure is reported in the "Print Error" box owned by
    // parent. A printout that has pages beyond 32767 keeps the pages printed up to there, and
    // the user is told in the same box that the rest is missing. Returns true when every page
    // was printed.
    bool Print(Window* parent, Printout& printout);

private:
    Backend& backend;
};

// "'<title>' not printed. <reason>." as the old platform's string table words it.
std::string PrintErrorText(const std::string& title, PrintError error);
// What the user is told when a printout is cut at the page limit.
std::string PrintCutText(const std::string& title);
inline constexpr const char* PrintErrorCaption = "Print Error";

} // namespace finvista::platform
