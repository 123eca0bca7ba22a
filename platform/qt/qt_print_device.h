// The print job on Qt: the default print queue at 300 dpi, or a PDF file when the system has none.
#pragma once

#include "platform/print_device.h"
#include "platform/qt/qt_device_context.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QString>

class QFile;
class QPdfWriter;
class QWidget;

struct cups_dest_s;

namespace finvista::qt {

class AbortDialog;
class CupsConnection;
class CupsLibrary;

class PrintDevice : public platform::PrintDevice {
public:
    // How long the print server may stay silent before the print fails.
    static constexpr std::chrono::milliseconds ServerTimeLimit{5000};

    // parent: the window the abort dialog stands over; filed: told the path of a PDF file
    // written instead of printing; open: shows such a file in the desktop's viewer; printed:
    // told, as a line for the user, that a document went to the printer's queue; loadCups: gives
    // libcups, loaded at the first call (nullptr: there is none, every print goes into a file).
    PrintDevice(QWidget* parent, std::function<void(const std::string&)> filed,
                std::function<void(const QString&)> open = {},
                std::function<void(const std::string&)> printed = {},
                std::function<const CupsLibrary*()> loadCups = {});
    ~PrintDevice() override;

    platform::PrintError Open(const std::string& title) override;
    bool UseFileInstead() override;
    std::string FailureDetail() const override { return failure; }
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

    bool PrintsToFile() const { return toFile; }

private:
    platform::PrintError FindQueue();
    bool PrepareFile();
    bool PrepareQueue();
    bool OpenPages(const QString& folder, const QPageLayout& layout);
    bool ReserveOutputFile(const std::string& title);
    bool PlaceFinishedFile();
    void RemoveOutputFile();
    void ShowAbortDialog(const QString& target);
    void CloseAbortDialog();
    platform::PrintError SubmitToQueue(const QString& documentName);
    QString QueueName() const;

    QPointer<QWidget> parent;
    std::function<void(const std::string&)> status;
    std::function<void(const QString&)> open;
    std::function<void(const std::string&)> printed;
    std::function<const CupsLibrary*()> loadCups;
    const CupsLibrary* cups = nullptr;
    std::unique_ptr<CupsConnection> connection;
    cups_dest_s* destination = nullptr; // the default queue, asked for once
    std::unique_ptr<DeviceContext> context;
    QPainter painter;
    QPointer<AbortDialog> abortDialog;
    QString documentName;
    std::string failure; // what the last failure concerns, for the user
    bool toFile = false;
    bool valid = false;
    int pageWidth = 0;
    int pageHeight = 0;
    int pages = 0;
    // The pages are painted into a file without a name: for a queue it is streamed to the
    // server once the document is complete, so a cancelled or killed print leaves nothing; for
    // a PDF file it takes the reserved name only when the document is complete, so a killed
    // print never leaves a broken document under that name.
    std::unique_ptr<QFile> pageFile;
    QString pageFolder;
    std::unique_ptr<QPdfWriter> pdfWriter;
    // The PDF file's name, reserved by creating it empty and kept open, so that a file put
    // under its name meanwhile is never overwritten.
    std::unique_ptr<QFile> reservedFile;
    QString outputPath;
    QString finishedPath; // the PDF file of the last document that was finished
};

} // namespace finvista::qt
