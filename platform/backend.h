// What a backend (Qt or headless) provides; the application sees only this interface.
#pragma once

#include "platform/cursor.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace finvista::platform {

struct Chart;
class Clipboard;
struct FileDialogRequest;
class Dialog;
class DialogPeer;
class FramePeer;
class FrameWindow;
class HelpService;
class PrintDevice;
class Window;

class Backend {
public:
    virtual ~Backend() = default;

    virtual std::unique_ptr<DialogPeer> CreateDialogPeer(Dialog& dialog) = 0;
    virtual std::unique_ptr<FramePeer> CreateFramePeer(FrameWindow& frame) = 0;

    // owner may be nullptr (a box without owner). system: the system's own message box rather
    // than the dialog library's. Returns IdOk, IdYes, IdNo …
    virtual int ShowMessageBox(Window* owner, const std::string& text, const std::string& caption,
                               int style, bool system) = 0;

    // A new connection to the default printer for one print job.
    virtual std::unique_ptr<PrintDevice> CreatePrintDevice(Window* parent) = 0;
    // A device that shows the pages of one document as they will print, then lets the user
    // print them or close it (PrintDevice::PrintRequested); nullptr when the backend has none.
    virtual std::unique_ptr<PrintDevice> CreatePreviewDevice(Window* parent) = 0;

    // The path the user chose in a file dialog, or nothing when the dialog was cancelled. A save
    // dialog asks the platform's own question before it names a file that exists.
    virtual std::optional<std::string> AskFileName(Window* owner,
                                                   const FileDialogRequest& request) = 0;

    // Shows chart in a window of its own beside owner and returns at once; the window stays
    // until the user closes it or owner goes. print prints the chart; the window's print
    // command calls it. false when the chart cannot be shown.
    virtual bool ShowChart(Window* owner, const Chart& chart, std::function<void()> print) = 0;

    virtual HelpService& Help() = 0;
    virtual Clipboard& GetClipboard() = 0;
    virtual void SetCursor(CursorShape shape) = 0;
    // The system's default beep; control is the number of the field that refused a keystroke.
    virtual void Beep(int control) = 0;
    // Whether another copy of the program is running (checked once at start).
    virtual bool AnotherCopyRunning() = 0;

    // Runs the message loop until Quit; returns the exit code.
    virtual int Run(FrameWindow& mainWindow) = 0;
    virtual void Quit(int exitCode) = 0;
};

} // namespace finvista::platform
