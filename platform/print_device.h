// The backend's connection to the default printer, used by Printer's print loop.
#pragma once

#include <string>

namespace finvista::platform {

class DeviceContext;

// The reasons a print fails (texts in printer.h). NoAnswer: the print server did not answer in
// time; the document may then go into a file instead.
enum class PrintError {
    None,
    OutOfMemory,
    OutOfDisk,
    Cancelled,
    AbortedInManager,
    General,
    NoAnswer
};

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // Finds the printer for a document of this title, before anything else is asked; the abort
    // dialog may stand from here on.
    virtual PrintError Open(const std::string& /*title*/) { return PrintError::None; }
    // After Open answered NoAnswer: the document goes into a PDF file instead; false when that
    // cannot be arranged.
    virtual bool UseFileInstead() { return false; }
    // What the last failure concerns, in a line for the user: the file or the printer and the
    // system's reason; empty when there is nothing to add.
    virtual std::string FailureDetail() const { return {}; }
    // nullptr when no device context for the default printer can be had.
    virtual DeviceContext* Context() = 0;
    virtual int PageWidth() const = 0;  // printable width in device units
    virtual int PageHeight() const = 0; // printable height in device units
    // Shows the abort dialog (with the title) and starts the document.
    virtual PrintError StartDocument(const std::string& title) = 0;
    virtual PrintError StartPage() = 0;
    virtual PrintError EndPage() = 0;
    // Whether the user pressed "Cancel" in the abort dialog (lets the dialog see its events).
    virtual bool CancelRequested() = 0;
    // Ends the document and removes the abort dialog.
    virtual PrintError EndDocument() = 0;
    // Abandons the document after an error or a cancel and removes the abort dialog.
    virtual void AbortDocument(PrintError reason) = 0;
    // Puts the finished document in front of the user at once where it did not go to paper (a
    // file in the desktop's viewer).
    virtual void ShowFinishedDocument() {}
};

} // namespace finvista::platform
