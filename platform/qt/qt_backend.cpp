#include "platform/qt/qt_backend.h"

#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "platform/qt/cups_client.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_help_window.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_print_preview.h"
#include "platform/termination_signal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

namespace finvista::qt {

namespace {

// Whether a lock held by someone names no owner: empty, garbage or a folder. QLockFile takes
// over a lock whose owner has ended, but never one it cannot read. A copy that is starting
// writes its lock file right after creating it, so an unreadable lock is read once more a moment
// later before it counts as damaged.
bool LockIsDamaged(const QLockFile& lock) {
    constexpr unsigned long SecondLookMilliseconds = 100;
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (lock.getLockInfo(&pid, &hostName, &appName))
        return false;
    QThread::msleep(SecondLookMilliseconds);
    return !lock.getLockInfo(&pid, &hostName, &appName);
}

} // namespace

Backend::Backend() {
    // The program ends when the main window is destroyed, not when its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallGermanTexts();
}

void Backend::InstallGermanTexts() {
    // Qt's own texts (the buttons of a question box, the editors' context menus) in German, as
    // every text of the program is. Without the translation they stay English.
    translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator.get());
    else
        translator.reset();
}

Backend::~Backend() {
    terminationNotifier.reset();
    termination.reset();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    if (waitCursor)
        QApplication::restoreOverrideCursor();
}

std::unique_ptr<platform::DialogPeer> Backend::CreateDialogPeer(platform::Dialog& dialog) {
    return std::make_unique<DialogPeer>(*this, dialog);
}

std::unique_ptr<platform::FramePeer> Backend::CreateFramePeer(platform::FrameWindow& frame) {
    if (!mainFrame) {
        mainFrame = &frame;
        CatchTerminationSignals();
    }
    return std::make_unique<FramePeer>(*this, frame);
}

int Backend::ShowMessageBox(platform::Window* owner, const std::string& text,
                            const std::string& caption, int style, bool /*system*/) {
    // The system's box and the dialog library's look alike here.
    return qt::ShowMessageBox(WidgetOf(owner), text, caption, style);
}

std::unique_ptr<platform::PrintDevice> Backend::CreatePrintDevice(platform::Window* parent) {
    return std::make_unique<PrintDevice>(
        WidgetOf(parent), [this](const std::string& path) { ShowFiledPrint(path); },
        [this](const QString& path) { OpenInViewer(path); },
        [this](const std::string& text) { ShowStatus(text); }, [this] { return Cups(); });
}

const CupsLibrary* Backend::Cups() {
    // Loaded at the first print, not at the start.
    if (!cupsTried) {
        cups = CupsLibrary::Load();
        cupsTried = true;
    }
    return cups.get();
}

std::unique_ptr<platform::PrintDevice> Backend::CreatePreviewDevice(platform::Window* parent) {
    // The pages as they go into a PDF file, the paper a queue prints on unless it has other.
    return std::make_unique<PreviewDevice>(WidgetOf(parent), FileLayout());
}

platform::HelpService& Backend::Help() {
    if (!help) {
        help = std::make_unique<HelpWindow>();
        // Beside the window that asks (a dialog's help button), else beside the dialog that is
        // open, else beside the main window.
        help->SetNeighbour([this](platform::Window* owner) -> QWidget* {
            if (QWidget* asking = WidgetOf(owner);
                asking && asking->isVisible() && !QApplication::activeModalWidget())
                return asking;
            if (QWidget* modal = QApplication::activeModalWidget())
                return modal;
            return WidgetOf(mainFrame);
        });
    }
    return *help;
}

void Backend::SetCursor(platform::CursorShape shape) {
    const bool wait = shape == platform::CursorShape::Wait;
    if (wait == waitCursor)
        return;
    if (wait)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    waitCursor = wait;
}

void Backend::Beep(int /*control*/) {
    QApplication::beep();
}

bool Backend::AnotherCopyRunning() {
    if (otherCopy)
        return *otherCopy;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The lock is held until the program ends; a lock left by a copy that crashed is stale and
    // taken over.
    instanceLock =
        std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("finvista.lock")));
    instanceLock->setStaleLockTime(0);
    bool locked = instanceLock->tryLock(0);
    if (!locked && instanceLock->error() == QLockFile::LockFailedError &&
        LockIsDamaged(*instanceLock)) {
        // A lock without a readable owner belongs to no copy: it is taken over, and when even
        // that fails it still warns nobody.
        const QString path = QDir(folder).filePath(QStringLiteral("finvista.lock"));
        if (QFileInfo(path).isDir())
            QDir().rmdir(path);
        else
            instanceLock->removeStaleLockFile();
        locked = instanceLock->tryLock(0);
        if (!locked) {
            otherCopy = false;
            return false;
        }
    }
    otherCopy = !locked && instanceLock->error() == QLockFile::LockFailedError;
    return *otherCopy;
}

void Backend::CatchTerminationSignals() {
    // A logout or shutdown sends SIGTERM, a closed terminal SIGHUP: the program ends as by its
    // close box, so a confirmed letterhead is written. The signals are caught from the moment
    // the main window exists, so a box that shows before the message loop (a second copy's
    // warning) is cancelled like any other.
    if (termination)
        return;
    termination = std::make_unique<platform::TerminationSignals>();
    if (termination->NotifyDescriptor() < 0)
        return;
    terminationNotifier =
        std::make_unique<QSocketNotifier>(termination->NotifyDescriptor(), QSocketNotifier::Read);
    QObject::connect(terminationNotifier.get(), &QSocketNotifier::activated, [this] {
        termination->Drain();
        EndOnSignal();
    });
}

int Backend::Run(platform::FrameWindow& /*mainWindow*/) {
    if (quitRequested)
        return quitCode;
    return QApplication::exec();
}

void Backend::EndOnSignal() {
    if (quitRequested)
        return;
    // Open dialogs and boxes are cancelled first, one at a time, each returning to the code
    // that opened it; the main window closes when none is left.
    // The retry belongs to the notifier, so it goes with the backend.
    constexpr int RetryMilliseconds = 20;
    QTimer::singleShot(RetryMilliseconds, terminationNotifier.get(), [this] { EndOnSignal(); });
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        return;
    }
    if (mainFrame)
        mainFrame->OnCloseRequest();
}

void Backend::Quit(int exitCode) {
    quitRequested = true;
    quitCode = exitCode;
    QApplication::exit(exitCode);
}

void Backend::RegisterWidget(const platform::Window& window, QWidget* widget) {
    widgets[&window] = widget;
}

void Backend::UnregisterWidget(const platform::Window& window) {
    widgets.erase(&window);
}

QWidget* Backend::WidgetOf(const platform::Window* window) const {
    if (!window)
        return nullptr;
    auto it = widgets.find(window);
    return it == widgets.end() ? nullptr : it->second;
}

void Backend::ShowStatus(const std::string& text) {
    if (mainFrame)
        mainFrame->SetStatusText(text);
}

void Backend::ShowPassingStatus(const std::string& text) {
    constexpr int ShowMilliseconds = 5000;
    if (auto* frame = qobject_cast<QMainWindow*>(WidgetOf(mainFrame)))
        frame->statusBar()->showMessage(QString::fromStdString(text), ShowMilliseconds);
}

void Backend::ClearPassingStatus(const std::string& text) {
    if (auto* frame = qobject_cast<QMainWindow*>(WidgetOf(mainFrame));
        frame && frame->statusBar()->currentMessage() == QString::fromStdString(text))
        frame->statusBar()->clearMessage();
}

void Backend::ShowFiledPrint(const std::string& path) {
    const std::string text = "Kein Drucker eingerichtet, Ausdruck gespeichert: ";
    auto* frame = dynamic_cast<FrameWidget*>(WidgetOf(mainFrame));
    if (!frame) {
        ShowStatus(text + path);
        return;
    }
    const QString file = QString::fromStdString(path);
    frame->ShowFileLink(QString::fromStdString(text), file, [this, file] { OpenInViewer(file); });
}

void Backend::OpenInViewer(const QString& path) {
    if (LaunchViewer(QUrl::fromLocalFile(path)))
        return;
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const std::string text = "Für PDF-Dateien ist kein Anzeigeprogramm eingerichtet.\nDie Datei " +
                             QFileInfo(path).fileName().toStdString() + " liegt im Ordner " +
                             folder.toStdString() + ".\nSoll der Ordner geöffnet werden?";
    if (ShowMessageBox(mainFrame, text, "PDF-Datei",
                       platform::MbYesNo | platform::MbIconExclamation, false) != platform::IdYes)
        return;
    if (!LaunchViewer(QUrl::fromLocalFile(folder)))
        ShowMessageBox(mainFrame,
                       "Auch für Ordner ist kein Programm eingerichtet.\nDer Ordner ist " +
                           folder.toStdString() + ".",
                       "PDF-Datei", platform::MbIconExclamation, false);
}

bool Backend::LaunchViewer(const QUrl& url) {
    // The desktop's opener starts even when no program is set up for the type, and fails only
    // later; its registry of programs is asked first.
    const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!query.isEmpty() && url.isLocalFile()) {
        const QFileInfo file(url.toLocalFile());
        QProcess mime;
        const QString type = file.isDir() ? QStringLiteral("inode/directory")
                                          : QMimeDatabase().mimeTypeForFile(file).name();
        constexpr int AnswerMilliseconds = 3000;
        mime.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
        if (mime.waitForFinished(AnswerMilliseconds) && mime.exitStatus() == QProcess::NormalExit &&
            mime.readAllStandardOutput().trimmed().isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(url);
}

void Backend::ForgetFrame(const platform::FrameWindow& frame) {
    if (mainFrame == &frame)
        mainFrame = nullptr;
}

} // namespace finvista::qt
