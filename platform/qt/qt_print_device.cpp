#include "platform/qt/qt_print_device.h"

#include "platform/output_file_name.h"
#include "platform/qt/qt_fonts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include <cups/cups.h>

#include <cstring>
#include <set>

#include <sys/stat.h>
#include <utility>

namespace finvista::qt {

using platform::PrintError;

namespace {

constexpr int Resolution = 300;
// A PDF page has no unprintable border; it gets the border of a usual laser printer, so the
// letterhead's margins look on paper as they would on a printer.
constexpr qreal FileMarginMillimetres = 6.35;

} // namespace

// "Printing", the document, where it goes, and "Cancel". It is application-modal while it
// shows, so the events it lets through during printing reach no other window.
class AbortDialog : public QDialog {
public:
    AbortDialog(QWidget* parent, const QString& title, const QString& target) : QDialog(parent) {
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel(QStringLiteral("Printing"), this), 0, Qt::AlignHCenter);
        auto* document = new QLabel(title, this);
        document->setTextFormat(Qt::PlainText);
        layout->addWidget(document, 0, Qt::AlignHCenter);
        auto* where = new QLabel(target, this);
        where->setTextFormat(Qt::PlainText);
        layout->addWidget(where, 0, Qt::AlignHCenter);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setDefault(true);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled = true; });
    }

    bool Cancelled() const { return cancelled; }

    void reject() override { cancelled = true; }

private:
    bool cancelled = false;
};

PrintDevice::PrintDevice(QWidget* parent, std::function<void(const std::string&)> filed,
                         std::function<void(const QString&)> open,
                         std::function<void(const std::string&)> printed)
    : parent(parent), status(std::move(filed)), open(std::move(open)), printed(std::move(printed)) {
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    // Without a printer a plain QPrinter turns quietly into a PDF printer without a file, so the
    // target is decided here and the file named before painting begins.
    toFile = defaultPrinter.isNull();
    if (toFile) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        printer->setPageMargins(QMarginsF(FileMarginMillimetres, FileMarginMillimetres,
                                          FileMarginMillimetres, FileMarginMillimetres),
                                QPageLayout::Millimeter);
    } else {
        printer = std::make_unique<QPrinter>(defaultPrinter, QPrinter::HighResolution);
    }
    printer->setResolution(Resolution);
    printer->setFullPage(false);
    valid = toFile || printer->isValid();
    if (!valid)
        return;
    const QRect printable = printer->pageLayout().paintRectPixels(printer->resolution());
    pageWidth = printable.width();
    pageHeight = printable.height();
    context = std::make_unique<DeviceContext>(*printer, PrinterFont(), pageWidth);
}

PrintDevice::~PrintDevice() {
    if (painter.isActive())
        AbortDocument(PrintError::General);
    CloseAbortDialog();
}

platform::DeviceContext* PrintDevice::Context() {
    return valid ? context.get() : nullptr;
}

namespace {

// Whether anything stands under path, a dangling link included.
bool NameTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

bool PrintDevice::ReserveOutputFile(const std::string& title) {
    // A working folder that was removed has no path; its files would land elsewhere.
    const QString folderPath = QDir::currentPath();
    if (folderPath.isEmpty() || !QFileInfo(folderPath).isDir())
        return false;
    const QDir folder(folderPath);
    // The name is taken by creating the file, so a file made meanwhile is not overwritten
    // either; the file stays open and the pages go into it.
    std::set<std::string> lost;
    for (;;) {
        const std::string name =
            platform::FreeOutputFileName(title, ".pdf", [&](const std::string& candidate) {
                return lost.count(candidate) != 0 ||
                       NameTaken(folder.filePath(QString::fromStdString(candidate)));
            });
        if (name.empty())
            return false;
        const QString path = folder.absoluteFilePath(QString::fromStdString(name));
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            outputPath = path;
            outputFile = std::move(file);
            return true;
        }
        if (!NameTaken(path))
            return false; // the folder cannot be written
        lost.insert(name);
    }
}

bool PrintDevice::OpenSpoolFile() {
    auto file = std::make_unique<QTemporaryFile>(QDir::temp().filePath("finvista-XXXXXX.pdf"));
    if (!file->open())
        return false;
    outputFile = std::move(file);
    return true;
}

// The destination must exist and take jobs now: a queue that rejects jobs or is stopped would
// lose the document or keep it without a word.
PrintError PrintDevice::SubmitToQueue(const QString& documentName) {
    // Qt names an instance of a queue "queue/instance".
    const QStringList parts = printer->printerName().split(QLatin1Char('/'));
    const QByteArray name = parts.value(0).toLocal8Bit();
    const QByteArray instance = parts.value(1).toLocal8Bit();
    cups_dest_t* destination = cupsGetNamedDest(
        CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!destination)
        return PrintError::General;
    const char* accepting =
        cupsGetOption("printer-is-accepting-jobs", destination->num_options, destination->options);
    const char* state =
        cupsGetOption("printer-state", destination->num_options, destination->options);
    constexpr char Stopped[] = "5"; // IPP printer-state "stopped"
    const bool ready = (!accepting || std::strcmp(accepting, "false") != 0) &&
                       (!state || std::strcmp(state, Stopped) != 0);
    int job = 0;
    if (ready) {
        const QByteArray file = QFile::encodeName(outputFile->fileName());
        const QByteArray title = documentName.toUtf8();
        // The queue's own options (the user's lpoptions among them) go with the job, as lp
        // sends them.
        // The copies chosen in the print dialog go with the queue's options.
        cups_option_t* options = nullptr;
        int optionCount = 0;
        for (int i = 0; i < destination->num_options; ++i)
            optionCount = cupsAddOption(destination->options[i].name, destination->options[i].value,
                                        optionCount, &options);
        if (printer->copyCount() > 1)
            optionCount = cupsAddOption("copies", QByteArray::number(printer->copyCount()),
                                        optionCount, &options);
        job = cupsPrintFile2(CUPS_HTTP_DEFAULT, destination->name, file.constData(),
                             title.constData(), optionCount, options);
        cupsFreeOptions(optionCount, options);
    }
    cupsFreeDests(1, destination);
    return job > 0 ? PrintError::None : PrintError::General;
}

bool PrintDevice::OpenPdfWriter(const QString& documentName) {
    pdfWriter = std::make_unique<QPdfWriter>(outputFile.get());
    pdfWriter->setResolution(printer->resolution());
    pdfWriter->setPageLayout(printer->pageLayout());
    pdfWriter->setTitle(documentName);
    pdfWriter->setCreator(printer->creator());
    return true;
}

QPagedPaintDevice& PrintDevice::Target() {
    if (pdfWriter)
        return *pdfWriter;
    return *printer;
}

void PrintDevice::RemoveOutputFile() {
    pdfWriter.reset();
    if (outputFile) {
        // Only the file that was created here is removed, not one put under its name since.
        struct stat opened {};
        struct stat named {};
        const bool same = ::fstat(outputFile->handle(), &opened) == 0 &&
                          ::lstat(QFile::encodeName(outputPath).constData(), &named) == 0 &&
                          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
        outputFile->close();
        outputFile.reset();
        if (same)
            QFile::remove(outputPath);
    }
    outputPath.clear();
}

void PrintDevice::CloseAbortDialog() {
    if (abortDialog) {
        abortDialog->hide();
        delete abortDialog.data();
    }
}

PrintError PrintDevice::StartDocument(const std::string& title) {
    if (!valid)
        return PrintError::General;
    const QString documentName = QString::fromStdString(title);
    const bool opened = toFile && chosenPath.isEmpty() ? ReserveOutputFile(title) : OpenSpoolFile();
    if (!opened || !OpenPdfWriter(documentName)) {
        RemoveOutputFile();
        return PrintError::General;
    }
    printer->setDocName(documentName);

    const QString target = toFile ? QDir::toNativeSeparators(outputPath)
                                  : QStringLiteral("on %1").arg(printer->printerName());
    abortDialog = new AbortDialog(parent, documentName, target);
    abortDialog->show();
    QCoreApplication::processEvents();

    if (!painter.begin(&Target())) {
        CloseAbortDialog();
        RemoveOutputFile();
        return PrintError::General;
    }
    context->SetPainter(&painter);
    pages = 0;
    return PrintError::None;
}

PrintError PrintDevice::StartPage() {
    if (!painter.isActive())
        return PrintError::General;
    if (pages > 0 && !Target().newPage())
        return PrintError::General;
    ++pages;
    return PrintError::None;
}

PrintError PrintDevice::EndPage() {
    if (!outputFile)
        return PrintError::General;
    return outputFile->error() == QFileDevice::NoError ? PrintError::None : PrintError::OutOfDisk;
}

bool PrintDevice::CancelRequested() {
    QCoreApplication::processEvents();
    return abortDialog && abortDialog->Cancelled();
}

PrintError PrintDevice::EndDocument() {
    context->SetPainter(nullptr);
    bool finished = painter.end();
    pdfWriter.reset();
    finished = finished && outputFile && outputFile->flush() &&
               outputFile->error() == QFileDevice::NoError;
    CloseAbortDialog();
    if (finished && !toFile) {
        const PrintError queued = SubmitToQueue(printer->docName());
        RemoveOutputFile();
        if (queued != PrintError::None)
            return queued;
        if (printed)
            printed("Ausdruck an den Drucker gegeben: " + printer->printerName().toStdString());
        finishedPath.clear();
        return PrintError::None;
    }
    if (!finished) {
        RemoveOutputFile();
        return PrintError::General;
    }
    if (!chosenPath.isEmpty())
        return ReplaceChosenFile();
    if (outputFile) {
        outputFile->close();
        outputFile.reset();
    }
    if (status)
        status(QDir::toNativeSeparators(outputPath).toStdString());
    finishedPath = outputPath;
    outputPath.clear();
    return PrintError::None;
}

void PrintDevice::ShowFinishedDocument() {
    if (!finishedPath.isEmpty() && open)
        open(finishedPath);
}

void PrintDevice::AbortDocument(PrintError /*reason*/) {
    context->SetPainter(nullptr);
    if (painter.isActive())
        painter.end();
    CloseAbortDialog();
    // A document that was not printed to the end leaves no file behind and sends nothing to the
    // printer.
    RemoveOutputFile();
}

} // namespace finvista::qt
