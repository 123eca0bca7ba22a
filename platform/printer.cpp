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

Printer::Run Printer::PrintPages(PrintDevice& device, Printout& printout, bool withDialog,
                                 PrintError& error) {
    DeviceContext* context = device.Context();
    printout.SetPrintParams(*context, device.PageWidth(), device.PageHeight());
    int pageCount = 0;
    if (printout.GetDialogInfo(pageCount) && withDialog) {
        if (!device.ChooseTarget(printout.Title(), pageCount)) {
            error = PrintError::Cancelled;
            return Run::Done;
        }
        // The printer chosen may have another page.
        context = device.Context();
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
                printout.UseContext(*context);
            }
            if (device.CancelRequested()) {
                error = PrintError::Cancelled;
                break;
            }
            if (!printout.HasPage(page + 1))
                break;
            if (page == LastPage) {
                cut = true;
                break;
            }
        }
        printout.EndDocument();
        if (error == PrintError::None) {
            error = device.EndDocument();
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
    auto report = [&](PrintError error) {
        backend.ShowMessageBox(parent, PrintErrorText(printout.Title(), error), PrintErrorCaption,
                               MbOk | MbIconStop, false);
    };

    if (printout.WantsPreview()) {
        if (auto preview = backend.CreatePreviewDevice(parent); preview && preview->Context()) {
            PrintError error = PrintError::None;
            const Run shown = PrintPages(*preview, printout, false, error);
            if (shown == Run::Failed) {
                report(error);
                return false;
            }
            if (!preview->PrintRequested())
                return false;
            printout.Rewind();
        }
    }

    auto device = backend.CreatePrintDevice(parent);
    DeviceContext* context = device ? device->Context() : nullptr;
    if (!context) {
        report(PrintError::General);
        return false;
    }

    PrintError error = PrintError::None;
    const Run run = PrintPages(*device, printout, true, error);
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
    return true;
}

std::string PrintCutText(const std::string& title) {
    return "'" + title + "' printed only up to page 32767. The rest was not printed.";
}

} // namespace finvista::platform
