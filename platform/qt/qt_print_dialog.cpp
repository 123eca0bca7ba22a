// The print dialog of a print job and the PDF file it may name.
#include "platform/qt/qt_print_device.h"

#include "platform/atomic_file.h"
#include "platform/qt/qt_fonts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace finvista::qt {

namespace {

constexpr int Resolution = 300;

} // namespace

bool PrintDevice::ChooseTarget(const std::string& title, int pageCount) {
    if (!valid)
        return true; // the print loop reports the missing printer
    const QString documentName = QString::fromStdString(title);
    if (toFile) {
        // No printer: the file is named in a save dialog, which asks before it names a file
        // that exists.
        const QString path = QFileDialog::getSaveFileName(
            parent, QStringLiteral("Drucken in Datei"),
            QDir::current().filePath(documentName + QStringLiteral(".pdf")),
            QStringLiteral("PDF-Dateien (*.pdf)"));
        if (path.isEmpty())
            return false;
        chosenPath = path;
        return true;
    }
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(QStringLiteral("Drucken: %1").arg(documentName));
    dialog.setMinMax(1, std::max(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        toFile = true;
        chosenPath = printer->outputFileName();
    }
    if (printer->printRange() == QPrinter::PageRange) {
        firstPage = printer->fromPage();
        lastPage = printer->toPage();
    }
    // The printer chosen has its own page; the pages are laid out on it anew.
    printer->setResolution(Resolution);
    const QRect printable = printer->pageLayout().paintRectPixels(printer->resolution());
    pageWidth = printable.width();
    pageHeight = printable.height();
    context = std::make_unique<DeviceContext>(*printer, PrinterFont(), pageWidth);
    return true;
}

bool PrintDevice::PrintsPage(int page) const {
    return firstPage <= 0 || (page >= firstPage && page <= lastPage);
}

platform::PrintError PrintDevice::ReplaceChosenFile() {
    // The spooled pages replace the chosen file in one step, so a failed write leaves the file
    // that was there.
    const bool read = outputFile->seek(0);
    const QByteArray bytes = read ? outputFile->readAll() : QByteArray();
    RemoveOutputFile();
    const QString path = chosenPath;
    chosenPath.clear();
    if (!read || bytes.isEmpty() ||
        !platform::ReplaceFile(QFile::encodeName(path).toStdString(),
                               std::string_view(bytes.constData(), bytes.size())))
        return platform::PrintError::General;
    if (status)
        status(QDir::toNativeSeparators(path).toStdString());
    finishedPath = path;
    return platform::PrintError::None;
}

} // namespace finvista::qt
