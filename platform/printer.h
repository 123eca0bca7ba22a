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
    //
    // A printout that wants a preview is first shown in the backend's preview; closed without
    // printing, nothing is printed and false is returned. A printout whose dialog-info query
    // asks for the print dialog gets it after its pages are laid out on the default printer;
    // cancelled, nothing is printed and false is returned.
    bool Print(Window* parent, Printout& printout);

private:
    enum class Run { Done, Failed, Cut };
    // The pages of printout on device, from the print parameters to the end of the document.
    Run PrintPages(PrintDevice& device, Printout& printout, bool withDialog, PrintError& error);

    Backend& backend;
};

// "'<title>' not printed. <reason>." as the old platform's string table words it.
std::string PrintErrorText(const std::string& title, PrintError error);
// What the user is told when a printout is cut at the page limit.
std::string PrintCutText(const std::string& title);
inline constexpr const char* PrintErrorCaption = "Print Error";

} // namespace finvista::platform
