// The print job on Qt: the default printer at 300 dpi, or a PDF file when the system has none.
#pragma once

#include "platform/print_device.h"
#include "platform/qt/qt_device_context.h"

#include <functional>
#include <memory>
#include <string>

#include <QPainter>
#include <QPointer>

class QFile;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace finvista::qt {

class AbortDialog;

class PrintDevice : public platform::PrintDevice {
public:
    // parent: the window the abort dialog stands over; filed: told the path of a PDF file
    // written instead of printing; open: shows such a file in the desktop's viewer; printed:
    // told, as a line for the user, that a document went to the printer's queue.
    PrintDevice(QWidget* parent, std::function<void(const std::string&)> filed,
                std::function<void(const QString&)> open = {},
                std::function<void(const std::string&)> printed = {});
    ~PrintDevice() override;

    platform::DeviceContext* Context() override;
    int PageWidth() const override { return pageWidth; }
    int PageHeight() const override { return pageHeight; }
    platform::PrintError StartDocument(const std::string& title) override;
    platform::PrintError StartPage() override;
    platform::PrintError EndPage() override;
    bool CancelRequested() override;
    platform::PrintError EndDocument() override;
    void AbortDocument(platform::PrintError reason) override;
    void ShowFinishedDocument() override;
    // The print dialog on the default printer, or a save dialog for the PDF file when the system
    // has none (qt_print_dialog.cpp).
    bool ChooseTarget(const std::string& title, int pageCount) override;
    bool PrintsPage(int page) const override;

    bool PrintsToFile() const { return toFile; }

private:
    bool ReserveOutputFile(const std::string& title);
    bool OpenPdfWriter(const QString& documentName);
    QPagedPaintDevice& Target();
    void RemoveOutputFile();
    void CloseAbortDialog();
    bool OpenSpoolFile();
    platform::PrintError SubmitToQueue(const QString& documentName);
    platform::PrintError ReplaceChosenFile();

    QPointer<QWidget> parent;
    std::function<void(const std::string&)> status;
    std::function<void(const QString&)> open;
    std::function<void(const std::string&)> printed;
    std::unique_ptr<QPrinter> printer;
    std::unique_ptr<DeviceContext> context;
    QPainter painter;
    QPointer<AbortDialog> abortDialog;
    bool toFile = false;
    bool valid = false;
    int pageWidth = 0;
    int pageHeight = 0;
    int pages = 0;
    QString outputPath;
    // Without a printer the pages are painted into the file that was created for them, never
    // into whatever stands under its name later. For a printer they are painted into a private
    // temporary PDF that goes to the queue only once the document is complete, so a cancelled
    // document never reaches the printer.
    std::unique_ptr<QFile> outputFile;
    std::unique_ptr<QPdfWriter> pdfWriter;
    QString finishedPath; // the PDF file of the last document that was finished
    // A PDF file named in the print dialog or the save dialog: the pages are spooled and the
    // file is replaced atomically at the end.
    QString chosenPath;
    int firstPage = 0; // the pages chosen to print, 0 for all
    int lastPage = 0;
};

} // namespace finvista::qt
