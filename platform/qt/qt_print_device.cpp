#include "platform/qt/qt_print_device.h"

#include "platform/output_file_name.h"
#include "platform/qt/qt_fonts.h"

#include "platform/qt/cups_client.h"

#include <cerrno>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QVBoxLayout>

namespace finvista::qt {

using platform::PrintError;

namespace {

constexpr int Resolution = 300;
// A PDF page has no unprintable border; it gets the border of a usual laser printer, so the
// letterhead's margins look on paper as they would on a printer.
constexpr qreal FileMarginMillimetres = 6.35;

QPageLayout FileLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(FileMarginMillimetres, FileMarginMillimetres,
                                 FileMarginMillimetres, FileMarginMillimetres),
                       QPageLayout::Millimeter);
}

// The system's reason for a failed call, in German for the usual ones.
std::string SystemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case ENOENT:
        return "nicht vorhanden";
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EROFS:
        return "nur lesbar eingehängt";
    case EIO:
        return "Ein-/Ausgabefehler";
    default:
        return std::strerror(error);
    }
}

std::string Quoted(const QString& text) {
    return "„" + text.toStdString() + "“";
}

// A file without a name in folder, for reading and writing; nullptr when the folder takes none.
// Where the file system has no such files, a hidden file is made and its name removed at once.
std::unique_ptr<QFile> UnnamedFile(const QString& folder, int& error) {
    const QByteArray path = QFile::encodeName(folder);
    int fd = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        QByteArray name = path + "/.finvista-print-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(name.constData());
    }
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = EIO;
        return nullptr;
    }
    return file;
}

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
        where = new QLabel(target, this);
        where->setTextFormat(Qt::PlainText);
        layout->addWidget(where, 0, Qt::AlignHCenter);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setDefault(true);
        layout->addWidget(cancel, 0, Qt::AlignHCenter);
        connect(cancel, &QPushButton::clicked, this, [this] { cancelled = true; });
    }

    bool Cancelled() const { return cancelled; }
    void SetTarget(const QString& target) { where->setText(target); }

    void reject() override { cancelled = true; }

private:
    QLabel* where = nullptr;
    bool cancelled = false;
};

PrintDevice::PrintDevice(QWidget* parent, std::function<void(const std::string&)> filed,
                         std::function<void(const QString&)> open,
                         std::function<void(const std::string&)> printed,
                         std::function<const CupsLibrary*()> loadCups)
    : parent(parent), status(std::move(filed)), open(std::move(open)), printed(std::move(printed)),
      loadCups(std::move(loadCups)) {
}

PrintDevice::~PrintDevice() {
    if (painter.isActive())
        AbortDocument(PrintError::General);
    CloseAbortDialog();
    if (destination)
        cups->cupsFreeDests(1, destination);
}

PrintError PrintDevice::Open(const std::string& title) {
    documentName = QString::fromStdString(title);
    // The abort dialog stands while the print server is asked, so a server that does not
    // answer can be given up at once.
    ShowAbortDialog(QStringLiteral("…"));
    const PrintError found = FindQueue();
    if (found != PrintError::None) {
        CloseAbortDialog();
        return found;
    }
    valid = toFile ? PrepareFile() : PrepareQueue();
    if (!valid) {
        CloseAbortDialog();
        return PrintError::General;
    }
    return PrintError::None;
}

// The default queue, asked for once. No server at all, or a server without a default queue,
// means the system has no printer; a server that takes the connection and then does not
// answer is a failure the user hears of.
PrintError PrintDevice::FindQueue() {
    cups = loadCups ? loadCups() : nullptr;
    toFile = true;
    if (!cups)
        return PrintError::None;
    connection = std::make_unique<CupsConnection>(*cups, ServerTimeLimit, [this] {
        QCoreApplication::processEvents();
        return !(abortDialog && abortDialog->Cancelled());
    });
    if (!connection->Http())
        return PrintError::None;
    destination = cups->cupsGetNamedDest(connection->Http(), nullptr, nullptr);
    if (connection->GaveUp())
        return PrintError::Cancelled;
    if (connection->TimedOut()) {
        failure = "Druckserver: " + connection->Server();
        return PrintError::NoAnswer;
    }
    toFile = destination == nullptr;
    return PrintError::None;
}

bool PrintDevice::UseFileInstead() {
    if (destination)
        cups->cupsFreeDests(1, destination);
    destination = nullptr;
    connection.reset();
    toFile = true;
    failure.clear();
    ShowAbortDialog(QStringLiteral("…"));
    valid = PrepareFile();
    if (!valid)
        CloseAbortDialog();
    return valid;
}

bool PrintDevice::PrepareFile() {
    // A working folder that was removed has no path; its files would land elsewhere.
    const QString folder = QDir::currentPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        failure = "Der Arbeitsordner ist nicht mehr vorhanden.";
        return false;
    }
    return OpenPages(folder, FileLayout());
}

bool PrintDevice::PrepareQueue() {
    // The queue's default paper and its printable area.
    QPageLayout layout = FileLayout();
    connection->Restart();
    if (cups_dinfo_t* info = cups->cupsCopyDestInfo(connection->Http(), destination)) {
        cups_size_t size{};
        constexpr qreal HundredthsPerMillimetre = 100.0;
        if (cups->cupsGetDestMediaDefault(connection->Http(), destination, info, 0, &size) &&
            size.width > 0 && size.length > 0)
            layout = QPageLayout(QPageSize(QSizeF(size.width / HundredthsPerMillimetre,
                                                  size.length / HundredthsPerMillimetre),
                                           QPageSize::Millimeter),
                                 QPageLayout::Portrait,
                                 QMarginsF(size.left / HundredthsPerMillimetre,
                                           size.top / HundredthsPerMillimetre,
                                           size.right / HundredthsPerMillimetre,
                                           size.bottom / HundredthsPerMillimetre),
                                 QPageLayout::Millimeter, QMarginsF());
        cups->cupsFreeDestInfo(info);
    }
    if (connection->GaveUp() || connection->TimedOut()) {
        failure = "Drucker " + Quoted(QueueName()) + ": der Druckserver antwortet nicht.";
        return false;
    }
    return OpenPages(QDir::tempPath(), layout);
}

bool PrintDevice::OpenPages(const QString& folder, const QPageLayout& layout) {
    int error = 0;
    pageFile = UnnamedFile(folder, error);
    if (!pageFile) {
        failure = "Ordner " + Quoted(QDir::toNativeSeparators(folder)) + ": " + SystemReason(error);
        return false;
    }
    pageFolder = folder;
    pdfWriter = std::make_unique<QPdfWriter>(pageFile.get());
    pdfWriter->setResolution(Resolution);
    pdfWriter->setPageLayout(layout);
    pdfWriter->setTitle(documentName);
    const QRect printable = layout.paintRectPixels(Resolution);
    pageWidth = printable.width();
    pageHeight = printable.height();
    context = std::make_unique<DeviceContext>(*pdfWriter, PrinterFont(), pageWidth);
    return true;
}

platform::DeviceContext* PrintDevice::Context() {
    return valid ? context.get() : nullptr;
}

QString PrintDevice::QueueName() const {
    if (!destination)
        return {};
    QString name = QString::fromLocal8Bit(destination->name);
    if (destination->instance)
        name += QLatin1Char('/') + QString::fromLocal8Bit(destination->instance);
    return name;
}

namespace {

// Whether anything stands under path, a dangling link included.
bool NameTaken(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool SameFile(int fd, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool CopyAll(int from, int to) {
    if (::lseek(from, 0, SEEK_SET) != 0 || ::ftruncate(to, 0) != 0 || ::lseek(to, 0, SEEK_SET) != 0)
        return false;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0 && ::fsync(to) == 0;
        for (ssize_t done = 0; done < got;) {
            const ssize_t written =
                ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            done += written;
        }
    }
}

} // namespace

bool PrintDevice::ReserveOutputFile(const std::string& title) {
    const QDir folder(pageFolder);
    // The name is taken by creating the file, so a file made meanwhile is not overwritten
    // either; the file stays open until the pages take its place.
    std::set<std::string> lost;
    for (;;) {
        const std::string name =
            platform::FreeOutputFileName(title, ".pdf", [&](const std::string& candidate) {
                return lost.count(candidate) != 0 ||
                       NameTaken(folder.filePath(QString::fromStdString(candidate)));
            });
        if (name.empty()) {
            failure = "Im Ordner " + Quoted(QDir::toNativeSeparators(pageFolder)) +
                      " ist kein freier Dateiname mehr.";
            return false;
        }
        const QString path = folder.absoluteFilePath(QString::fromStdString(name));
        auto file = std::make_unique<QFile>(path);
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            outputPath = path;
            reservedFile = std::move(file);
            return true;
        }
        if (!NameTaken(path)) {
            failure = "Datei " + Quoted(QDir::toNativeSeparators(path)) + ": " +
                      file->errorString().toStdString();
            return false; // the folder cannot be written
        }
        lost.insert(name);
    }
}

// The finished pages take the reserved name in one step: the unnamed file gets a hidden name
// beside it and is renamed onto it. Where the reserved file no longer stands under its name, or
// the file system cannot give the unnamed file a name, the pages are copied into the reserved
// file itself.
bool PrintDevice::PlaceFinishedFile() {
    const int pagesFd = pageFile->handle();
    const int reservedFd = reservedFile->handle();
    struct stat reserved {};
    if (::fstat(reservedFd, &reserved) == 0)
        ::fchmod(pagesFd, reserved.st_mode & 0777);
    if (SameFile(reservedFd, outputPath)) {
        const QFileInfo info(outputPath);
        const QByteArray hidden = QFile::encodeName(info.dir().filePath(
            QStringLiteral(".%1.finvista-print-%2").arg(info.fileName()).arg(::getpid())));
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(pagesFd);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, hidden.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            if (::fsync(pagesFd) == 0 &&
                ::rename(hidden.constData(), QFile::encodeName(outputPath).constData()) == 0)
                return true;
            ::unlink(hidden.constData());
        }
    }
    if (CopyAll(pagesFd, reservedFd))
        return true;
    failure = "Datei " + Quoted(QDir::toNativeSeparators(outputPath)) + ": " + SystemReason(errno);
    return false;
}

// The destination must take jobs now: a queue that rejects jobs or is stopped would lose the
// document or keep it without a word. The document goes to the server from its open file.
PrintError PrintDevice::SubmitToQueue(const QString& name) {
    const QString queue = QueueName();
    const char* accepting = cups->cupsGetOption("printer-is-accepting-jobs",
                                                destination->num_options, destination->options);
    const char* state =
        cups->cupsGetOption("printer-state", destination->num_options, destination->options);
    constexpr char Stopped[] = "5"; // IPP printer-state "stopped"
    if (accepting && std::strcmp(accepting, "false") == 0) {
        failure = "Drucker " + Quoted(queue) + ": nimmt keine Aufträge an.";
        return PrintError::General;
    }
    if (state && std::strcmp(state, Stopped) == 0) {
        failure = "Drucker " + Quoted(queue) + ": ist angehalten.";
        return PrintError::General;
    }
    http_t* http = connection->Http();
    auto serverFailure = [&](PrintError error) {
        if (connection->GaveUp())
            return PrintError::Cancelled;
        if (connection->TimedOut()) {
            failure = "Drucker " + Quoted(queue) + ": der Druckserver antwortet nicht.";
            return PrintError::NoAnswer;
        }
        failure = "Drucker " + Quoted(queue) + ": " + cups->cupsLastErrorString();
        return error;
    };
    const QByteArray title = name.toUtf8();
    connection->Restart();
    // The queue's own options (the user's lpoptions among them) go with the job, as lp sends
    // them.
    const int job = cups->cupsCreateJob(http, destination->name, title.constData(),
                                        destination->num_options, destination->options);
    if (job <= 0)
        return serverFailure(PrintError::General);
    auto cancelJob = [&] {
        connection->Restart();
        cups->cupsCancelJob2(http, destination->name, job, 1);
    };
    connection->Restart();
    if (cups->cupsStartDocument(http, destination->name, job, title.constData(), CUPS_FORMAT_PDF,
                                1) != HTTP_STATUS_CONTINUE) {
        const PrintError error = serverFailure(PrintError::General);
        cancelJob();
        return error;
    }
    const int fd = pageFile->handle();
    std::vector<char> buffer(64 * 1024);
    bool sent = ::lseek(fd, 0, SEEK_SET) == 0;
    while (sent) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            sent = got == 0;
            break;
        }
        connection->Restart();
        sent = cups->cupsWriteRequestData(http, buffer.data(), static_cast<size_t>(got)) ==
               HTTP_STATUS_CONTINUE;
    }
    connection->Restart();
    const ipp_status_t finished = cups->cupsFinishDocument(http, destination->name);
    if (!sent || finished > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const PrintError error = serverFailure(PrintError::General);
        cancelJob();
        return error;
    }
    return PrintError::None;
}

void PrintDevice::RemoveOutputFile() {
    pdfWriter.reset();
    pageFile.reset();
    if (reservedFile) {
        // Only the file that was created here is removed, not one put under its name since.
        const bool same = SameFile(reservedFile->handle(), outputPath);
        reservedFile->close();
        reservedFile.reset();
        if (same)
            QFile::remove(outputPath);
    }
    outputPath.clear();
}

void PrintDevice::ShowAbortDialog(const QString& target) {
    if (!abortDialog) {
        abortDialog = new AbortDialog(parent, documentName, target);
        abortDialog->show();
    } else {
        abortDialog->SetTarget(target);
    }
    QCoreApplication::processEvents();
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
    documentName = QString::fromStdString(title);
    if (toFile && !ReserveOutputFile(title)) {
        CloseAbortDialog();
        RemoveOutputFile();
        return PrintError::General;
    }
    ShowAbortDialog(toFile ? QDir::toNativeSeparators(outputPath)
                           : QStringLiteral("on %1").arg(QueueName()));
    if (!painter.begin(pdfWriter.get())) {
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
    if (pages > 0 && !pdfWriter->newPage())
        return PrintError::General;
    ++pages;
    return PrintError::None;
}

PrintError PrintDevice::EndPage() {
    if (!pageFile)
        return PrintError::General;
    if (pageFile->error() == QFileDevice::NoError)
        return PrintError::None;
    failure = (toFile ? "Ordner " : "Temporärer Ordner ") +
              Quoted(QDir::toNativeSeparators(pageFolder)) + ": " +
              pageFile->errorString().toStdString();
    return PrintError::OutOfDisk;
}

bool PrintDevice::CancelRequested() {
    QCoreApplication::processEvents();
    return abortDialog && abortDialog->Cancelled();
}

PrintError PrintDevice::EndDocument() {
    context->SetPainter(nullptr);
    bool finished = painter.end();
    pdfWriter.reset();
    finished =
        finished && pageFile && pageFile->flush() && pageFile->error() == QFileDevice::NoError;
    if (!finished) {
        if (pageFile && pageFile->error() != QFileDevice::NoError)
            failure = "Ordner " + Quoted(QDir::toNativeSeparators(pageFolder)) + ": " +
                      pageFile->errorString().toStdString();
        CloseAbortDialog();
        RemoveOutputFile();
        return PrintError::General;
    }
    if (!toFile) {
        // The abort dialog stays while the document goes to the server; its Cancel still works.
        const PrintError queued = SubmitToQueue(documentName);
        CloseAbortDialog();
        RemoveOutputFile();
        if (queued != PrintError::None)
            return queued;
        if (printed)
            printed("Ausdruck an den Drucker gegeben: " + QueueName().toStdString());
        finishedPath.clear();
        return PrintError::None;
    }
    CloseAbortDialog();
    if (!PlaceFinishedFile()) {
        RemoveOutputFile();
        return PrintError::General;
    }
    pageFile.reset();
    reservedFile.reset();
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
    if (context)
        context->SetPainter(nullptr);
    if (painter.isActive())
        painter.end();
    CloseAbortDialog();
    // A document that was not printed to the end leaves no file behind and sends nothing to the
    // printer.
    RemoveOutputFile();
}

} // namespace finvista::qt
