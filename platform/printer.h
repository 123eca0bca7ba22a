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

    // Runs the print loop: the printer, device context, print parameters, dialog-info query,
    // abort dialog and document, pages while HasPage agrees (at most up to page 32767) and the
    // user has not cancelled, end of document. A failure is reported in the print error box
    // owned by parent, with the reason and what it concerns. A print server that does not
    // answer is reported with the question whether the document goes into a PDF file instead.
    // A printout that has pages beyond 32767, or that ended because its layout left no room
    // for its lines, keeps the pages printed, and the user is told in the same box that the
    // rest is missing. Returns true when everything was printed.
    bool Print(Window* parent, Printout& printout);

private:
    Backend& backend;
};

// "„<title>“ wurde nicht gedruckt." with the reason on a line of its own, and detail (the file
// or the printer and the system's reason) on the next when it is not empty.
std::string PrintErrorText(const std::string& title, PrintError error,
                           const std::string& detail = {});
// The question after a print server that did not answer: the document into a PDF file instead?
std::string PrintFallbackText(const std::string& title, const std::string& detail);
// What the user is told when a printout is cut at the page limit.
std::string PrintCutText(const std::string& title);
// What the user is told when the layout left no room for the printout's lines.
std::string PrintNoRoomText(const std::string& title);
inline constexpr const char* PrintErrorCaption = "Druckfehler";

} // namespace finvista::platform
