/*
 * Drives a print from start to finish and tells the user how it ended. Print optionally runs the
 * printout through a preview device first, then opens the real printer, with a file as the
 * fallback when the print server is silent. Both passes go through PrintPages, which reports
 * nothing itself but returns a Run and an error; Print turns these into message boxes. The order
 * of calls on the printout is fixed: parameters, dialog info, BeginPrinting, BeginDocument, pages,
 * EndDocument, EndPrinting.
 */
#include "platform/printer.h"

#include "platform/backend.h"
#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/printout.h"
#include "platform/window.h"

namespace finvista::platform {

namespace {

const char* ReasonText(PrintError error) {
    switch (error) {
    case PrintError::OutOfMemory:
        return "Der Arbeitsspeicher reicht nicht aus.";
    case PrintError::OutOfDisk:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case PrintError::Cancelled:
        return "Der Druck wurde abgebrochen.";
    case PrintError::AbortedInManager:
        return "Der Auftrag wurde in der Druckverwaltung abgebrochen.";
    case PrintError::NoAnswer:
        return "Der Druckserver antwortet nicht.";
    // None and General share the unspecific sentence after the switch, which also catches a value
    // outside the enumeration.
    case PrintError::None:
    case PrintError::General:
        break;
    }
    return "Beim Drucken ist ein Fehler aufgetreten.";
}

std::string Quoted(const std::string& title) {
    return "„" + title + "“";
}

// Highest page number the loop prints; page + 1 is still asked about there, to tell a full
// printout from a cut one.
constexpr int LastPage = 32767;

} // namespace

std::string PrintErrorText(const std::string& title, PrintError error, const std::string& detail) {
    std::string text = Quoted(title) + " wurde nicht gedruckt.\n" + ReasonText(error);
    if (!detail.empty())
        text += "\n" + detail;
    return text;
}

std::string PrintFallbackText(const std::string& title, const std::string& detail) {
    return PrintErrorText(title, PrintError::NoAnswer, detail) +
           "\nSoll der Ausdruck stattdessen als PDF-Datei gespeichert werden?";
}

std::string PrintCutText(const std::string& title) {
    return Quoted(title) + " wurde nur bis Seite 32767 gedruckt.\nDer Rest fehlt.";
}

std::string PrintNoRoomText(const std::string& title) {
    return Quoted(title) +
           " wurde nicht vollständig gedruckt.\nDie Ränder des Briefkopfs lassen auf der Seite "
           "keinen Platz für eine Zeile.";
}

// Prints or previews the whole document on an opened device whose Context() is not null; Print
// checks that before both calls. Done with error set to Cancelled means the print dialog was
// dismissed before anything started, whereas a cancel during the pages gives Failed.
Printer::Run Printer::PrintPages(PrintDevice& device, Printout& printout, bool withDialog,
                                 PrintError& error) {
    DeviceContext* context = device.Context();
    printout.SetPrintParams(*context, device.PageWidth(), device.PageHeight());
    int pageCount = 0;
    // GetDialogInfo stands first so that it is called for a preview as well, where withDialog is
    // false.
    if (printout.GetDialogInfo(pageCount) && withDialog) {
        // Leaving here is still free of cleanup, since BeginPrinting has not been called and no
        // document is started.
        if (!device.ChooseTarget(printout.Title(), pageCount)) {
            error = PrintError::Cancelled;
            return Run::Done;
        }
        // The printer chosen may have another page.
        context = device.Context();
        // The choice can leave the device without a context, so the caller's earlier check no
        // longer counts.
        if (!context) {
            error = PrintError::General;
            return Run::Failed;
        }
        printout.SetPrintParams(*context, device.PageWidth(), device.PageHeight());
        printout.GetDialogInfo(pageCount);
    }

    printout.BeginPrinting();
    bool cut = false;
    error = device.StartDocument(printout.Title());
    // If the document did not start, neither EndDocument nor AbortDocument is called on the
    // device; only EndPrinting below still runs.
    if (error == PrintError::None) {
        printout.BeginDocument();
        // Pages outside the chosen range are laid out, so the following pages start where they
        // would, but not printed.
        DiscardingDeviceContext discard(context->GetTextMetrics());
        for (int page = 1; page <= LastPage; ++page) {
            if (device.PrintsPage(page)) {
                error = device.StartPage();
                if (error != PrintError::None)
                    break;
                printout.UseContext(*context);
                printout.PrintPage(page);
                error = device.EndPage();
                if (error != PrintError::None)
                    break;
            } else {
                printout.UseContext(discard);
                printout.PrintPage(page);
                // The printout must not keep pointing at discard, which is destroyed at the end of
                // this block while the printout lives on.
                printout.UseContext(*context);
            }
            // Asked after skipped pages too, so a long run up to the first chosen page can be
            // cancelled.
            if (device.CancelRequested()) {
                error = PrintError::Cancelled;
                break;
            }
            if (!printout.HasPage(page + 1))
                break;
            // Reached only when HasPage has confirmed page 32768, so a printout of exactly 32767
            // pages ends as Done, not as Cut.
            if (page == LastPage) {
                cut = true;
                break;
            }
        }
        // The printout's EndDocument runs after an error or cancel as well, matching
        // BeginDocument; only the device's side differs between ending and aborting.
        printout.EndDocument();
        if (error == PrintError::None) {
            error = device.EndDocument();
            // A failed EndDocument leaves nothing to show, and its error makes the run Failed
            // below.
            if (error == PrintError::None && printout.ShowWhenPrinted())
                device.ShowFinishedDocument();
        } else
            device.AbortDocument(error);
    }
    printout.EndPrinting();
    if (error != PrintError::None)
        return Run::Failed;
    return cut ? Run::Cut : Run::Done;
}

bool Printer::Print(Window* parent, Printout& printout) {
    // device may be nullptr when the backend supplied none; the message then has no detail line.
    auto reportFor = [&](PrintDevice* device, PrintError error) {
        backend.ShowMessageBox(parent,
                               PrintErrorText(printout.Title(), error,
                                              device ? device->FailureDetail() : std::string()),
                               PrintErrorCaption, MbOk | MbIconStop, false);
    };

    if (printout.WantsPreview()) {
        // When there is no preview device, or it has no context, the preview is skipped and
        // printing goes ahead directly.
        if (auto preview = backend.CreatePreviewDevice(parent); preview && preview->Context()) {
            PrintError error = PrintError::None;
            const Run shown = PrintPages(*preview, printout, false, error);
            if (shown == Run::Failed) {
                reportFor(preview.get(), error);
                return false;
            }
            // Closing the preview without asking for a print returns false with no message, as
            // nothing went wrong.
            if (!preview->PrintRequested())
                return false;
            // The preview has already run through the pages, so the same printout is set back
            // before its second pass.
            printout.Rewind();
        }
    }

    auto device = backend.CreatePrintDevice(parent);
    auto report = [&](PrintError error) { reportFor(device.get(), error); };
    // A missing device is treated as a general error, so device is not null wherever opened is
    // None or NoAnswer.
    PrintError opened = device ? device->Open(printout.Title()) : PrintError::General;
    if (opened == PrintError::NoAnswer) {
        // The figures go into a file only when the user says so.
        const int answer = backend.ShowMessageBox(
            parent, PrintFallbackText(printout.Title(), device->FailureDetail()), PrintErrorCaption,
            MbYesNo | MbIconStop, false);
        if (answer != IdYes)
            return false;
        // From here a file that was arranged counts as an opened printer and takes the same path
        // through PrintPages.
        opened = device->UseFileInstead() ? PrintError::None : PrintError::General;
    }
    if (opened != PrintError::None) {
        report(opened);
        return false;
    }
    if (!device->Context()) {
        report(PrintError::General);
        return false;
    }

    PrintError error = PrintError::None;
    const Run run = PrintPages(*device, printout, true, error);
    // Must come before the success checks: this run is Done although nothing was printed.
    if (run == Run::Done && error == PrintError::Cancelled)
        return false; // the print dialog was cancelled
    if (run == Run::Failed) {
        report(error);
        return false;
    }
    if (run == Run::Cut) {
        // The pages up to the limit are printed and kept; the user learns that the rest is not.
        backend.ShowMessageBox(parent, PrintCutText(printout.Title()), PrintErrorCaption,
                               MbOk | MbIconExclamation, false);
        return false;
    }
    // Checked only after an uncut run, so the user gets one message at most about missing content.
    if (!printout.Complete()) {
        backend.ShowMessageBox(parent, PrintNoRoomText(printout.Title()), PrintErrorCaption,
                               MbOk | MbIconExclamation, false);
        return false;
    }
    return true;
}

} // namespace finvista::platform
