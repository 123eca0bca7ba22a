// The print preview on Qt: the pages recorded as they will print, shown in a window from which
// the user prints them or which the user closes.
#pragma once

#include "platform/device_context.h"
#include "platform/print_device.h"

#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QPointer>

class QPageLayout;
class QWidget;

namespace finvista::qt {

class ChartModule;

// The pages are recorded in the device units of the printer (300 dpi on the page layout it
// prints on), so the preview shows what that printer prints.
class PreviewDevice : public platform::PrintDevice, public platform::DeviceContext {
public:
    PreviewDevice(QWidget* parent, const QPageLayout& layout);
    ~PreviewDevice() override;

    // PrintDevice
    platform::DeviceContext* Context() override { return this; }
    int PageWidth() const override { return pageWidth; }
    int PageHeight() const override { return pageHeight; }
    platform::PrintError StartDocument(const std::string& title) override;
    platform::PrintError StartPage() override;
    platform::PrintError EndPage() override;
    bool CancelRequested() override { return false; }
    // Shows the preview window until it is closed or its "Drucken" is pressed.
    platform::PrintError EndDocument() override;
    void AbortDocument(platform::PrintError reason) override;
    bool PrintRequested() const override { return printRequested; }

    // DeviceContext
    platform::TextMetrics GetTextMetrics() const override;
    void SetTextAlign(platform::TextAlign newAlign) override { align = newAlign; }
    void TextOut(int x, int y, const std::string& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawChart(int x, int y, int width, int height, const platform::Chart& chart) override;

    // The pages recorded so far.
    const std::vector<QPicture>& Pages() const { return pages; }

private:
    void EndPicture();

    QPointer<QWidget> parent;
    QFont font; // the printer's font in printer pixels
    platform::TextMetrics metrics;
    int pageWidth = 0;
    int pageHeight = 0;
    std::string title;
    std::vector<QPicture> pages;
    QPicture current;
    QPainter painter;
    platform::TextAlign align = platform::TextAlign::LeftTop;
    bool printRequested = false;
    std::unique_ptr<ChartModule> charts; // loaded with the first chart
};

} // namespace finvista::qt
