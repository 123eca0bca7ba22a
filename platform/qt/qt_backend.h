// The backend on Qt 6 Widgets: windows, dialogs, message boxes, the editor, printing and help.
// A QApplication must exist while the backend does.
#pragma once

#include "platform/backend.h"
#include "platform/qt/qt_clipboard.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class QLockFile;
class QSocketNotifier;
class QString;
class QTranslator;
class QUrl;
class QWidget;

namespace finvista::platform {
class TerminationSignals;
}

namespace finvista::qt {

class CupsLibrary;
class HelpWindow;

class Backend : public platform::Backend {
public:
    Backend();
    ~Backend() override;

    std::unique_ptr<platform::DialogPeer> CreateDialogPeer(platform::Dialog& dialog) override;
    std::unique_ptr<platform::FramePeer> CreateFramePeer(platform::FrameWindow& frame) override;
    int ShowMessageBox(platform::Window* owner, const std::string& text, const std::string& caption,
                       int style, bool system) override;
    std::unique_ptr<platform::PrintDevice> CreatePrintDevice(platform::Window* parent) override;
    std::unique_ptr<platform::PrintDevice> CreatePreviewDevice(platform::Window* parent) override;
    std::optional<std::string> AskFileName(platform::Window* owner,
                                           const platform::FileDialogRequest& request) override;
    platform::HelpService& Help() override;
    platform::Clipboard& GetClipboard() override { return clipboard; }
    void SetCursor(platform::CursorShape shape) override;
    void Beep(int control) override;
    bool AnotherCopyRunning() override;
    int Run(platform::FrameWindow& mainWindow) override;
    void Quit(int exitCode) override;

    // The peers announce the widget that stands for a window while it exists, so that message
    // boxes and dialogs find their parent.
    void RegisterWidget(const platform::Window& window, QWidget* widget);
    void UnregisterWidget(const platform::Window& window);
    QWidget* WidgetOf(const platform::Window* window) const;

    // The first frame window created is the main window; its status bar tells where a print
    // that went into a file is.
    void ShowStatus(const std::string& text);
    // A line in the status bar that goes after a few seconds.
    void ShowPassingStatus(const std::string& text);
    // Takes the passing line away if it still says text.
    void ClearPassingStatus(const std::string& text);
    // The status bar names a PDF file written instead of printing, as a link that opens it.
    void ShowFiledPrint(const std::string& path);
    // Opens a file in the desktop's viewer for its type; where there is none, says so and offers
    // to open the file's folder.
    virtual void OpenInViewer(const QString& path);
    // Hands url to the desktop's program for its type; false when there is none.
    virtual bool LaunchViewer(const QUrl& url);
    void ForgetFrame(const platform::FrameWindow& frame);

private:
    // After SIGTERM or SIGHUP: cancels what is open and closes the main window.
    void EndOnSignal();
    void CatchTerminationSignals();
    const CupsLibrary* Cups();
    void InstallGermanTexts();

    std::map<const platform::Window*, QWidget*> widgets;
    platform::FrameWindow* mainFrame = nullptr;
    Clipboard clipboard;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<QLockFile> instanceLock;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<platform::TerminationSignals> termination;
    std::unique_ptr<QSocketNotifier> terminationNotifier;
    std::unique_ptr<CupsLibrary> cups;
    bool cupsTried = false;
    std::optional<bool> otherCopy;
    bool waitCursor = false;
    bool quitRequested = false;
    int quitCode = 0;
};

} // namespace finvista::qt
