/*
 * Drives one print job from device creation to the final message. The printout draws the pages
 * while the device starts and ends them, and a single error value carries the first failure out of
 * the page loop to decide whether the document is finished or abandoned. Messages are shown only
 * after the printout's closing hooks have run.
 */
#include "platform/printer.h"

#include "platform/backend.h"
#include "platform/message_box.h"
#include "platform/printout.h"
#include "platform/window.h"

namespace finvista::platform {

namespace {

const char* ReasonText(PrintError error) {
    switch (error) {
    case PrintError::OutOfMemory:
        return "Out of memory";
    case PrintError::OutOfDisk:
        return "Out of disk space";
    case PrintError::Cancelled:
        return "Printing canceled.";
    case PrintError::AbortedInManager:
        return "Printing aborted in Print Manager.";
    case PrintError::None:
    case PrintError::General:
        break;
    }
    return "Error encountered during print.";
}

constexpr int LastPage = 32767;

} // namespace

std::string PrintErrorText(const std::string& title, PrintError error) {
    return "'" + title + "' not printed. " + ReasonText(error) + ".";
}

bool Printer::Print(Window* parent, Printout& printout) {
    auto report = [&](PrintError error) {
        backend.ShowMessageBox(parent, PrintErrorText(printout.Title(), error), PrintErrorCaption,
                               MbOk | MbIconStop, false);
    };

    // The context is checked before any printout hook runs, so a failure here needs no matching
    // EndPrinting.
    auto device = backend.CreatePrintDevice(parent);
    DeviceContext* context = device ? device->Context() : nullptr;
    if (!context) {
        report(PrintError::General);
        return false;
    }

    // Must come before the first PrintPage, as the printout keeps the context and page size for
    // drawing.
    printout.SetPrintParams(*context, device->PageWidth(), device->PageHeight());
    int pageCount = 0;
    printout.GetDialogInfo(pageCount); // the program's printouts never ask for a print dialog

    printout.BeginPrinting();
    bool cut = false;
    PrintError error = device->StartDocument(printout.Title());
    if (error == PrintError::None) {
        printout.BeginDocument();
        for (int page = 1; page <= LastPage; ++page) {
            error = device->StartPage();
            if (error != PrintError::None)
                break;
            printout.PrintPage(page);
            error = device->EndPage();
            if (error != PrintError::None)
                break;
            // Asked after every page, the last one included, so a late cancel still abandons the
            // whole document.
            if (device->CancelRequested()) {
                error = PrintError::Cancelled;
                break;
            }
            // The page after this one is asked about, so page 1 is printed without asking HasPage.
            if (!printout.HasPage(page + 1))
                break;
            // Reached only when HasPage(32768) said yes; a printout of exactly 32767 pages leaves
            // the loop above and counts as complete.
            if (page == LastPage) {
                cut = true;
                break;
            }
        }
        // Runs after a failed or cancelled page too, pairing with BeginDocument, and before the
        // device closes or drops the document.
        printout.EndDocument();
        if (error == PrintError::None) {
            error = device->EndDocument();
            if (error == PrintError::None && printout.ShowWhenPrinted())
                device->ShowFinishedDocument();
        } else
            device->AbortDocument(error);
    }
    // Pairs with BeginPrinting even when the document could not be started.
    printout.EndPrinting();

    if (error != PrintError::None) {
        report(error);
        return false;
    }
    if (cut) {
        // The pages up to the limit are printed and kept; the user learns that the rest is not.
        backend.ShowMessageBox(parent, PrintCutText(printout.Title()), PrintErrorCaption,
                               MbOk | MbIconExclamation, false);
        return false;
    }
    return true;
}

std::string PrintCutText(const std::string& title) {
    return "'" + title + "' printed only up to page 32767. The rest was not printed.";
}

} // namespace finvista::platform
