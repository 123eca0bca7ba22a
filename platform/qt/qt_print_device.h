// The print job on Qt: the default printer at 300 dpi, or a PDF file when the system has none.
#pragma once

#include "platform/print_device.h"
#include "platform/qt/qt_device_context.h"

#include <functional>
#include <memory>
#include <string>

#include <QPainter>
#include <QPointer>

class QPrinter;
class QWidget;

namespace finvista::qt {

class AbortDialog;

class PrintDevice : public platform::PrintDevice {
public:
    // parent: the window the abort dialog stands over; status: where the name of a PDF file
    // written instead of printing is told to the user.
    PrintDevice(QWidget* parent, std::function<void(const std::string&)> status);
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

    bool PrintsToFile() const { return toFile; }

private:
    bool ReserveOutputFile(const std::string& title);
    void RemoveOutputFile();
    void CloseAbortDialog();
    // The status bar's word on where a finished document went: the printer or the PDF file.
    void TellWhereThePagesWent();

    QPointer<QWidget> parent;
    std::function<void(const std::string&)> status;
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
};

} // namespace finvista::qt
