// The main window on Qt: a QMainWindow with the editor, the menu bar, the accelerators and a
// status bar.
#pragma once

#include "platform/frame_window.h"
#include "platform/qt/qt_edit_control.h"

#include <functional>
#include <memory>
#include <string>

#include <QMainWindow>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;

namespace finvista::qt {

class Backend;

// The window itself. The close box asks the application, which may end the program; the window
// goes only through Destroy.
class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(platform::FrameWindow& frame);

    QPlainTextEdit& Editor() { return *editor; }
    void AllowClose() { closing = true; }

    // A status line ending in a file's name as a link; open runs when the link is clicked.
    void ShowFileLink(const QString& text, const QString& file, std::function<void()> open);
    // Removes what the status bar says, before the next command, so an earlier message is not
    // taken for the command's own.
    void ClearStatus();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // 80 columns and 25 lines of the editor, as far as the screen has room, in its middle.
    void PlaceOnScreen();

    platform::FrameWindow& frame;
    QPlainTextEdit* editor;
    QLabel* fileLink;
    std::function<void()> openFile;
    bool closing = false;
};

class FramePeer : public platform::FramePeer {
public:
    FramePeer(Backend& backend, platform::FrameWindow& frame);
    ~FramePeer() override;

    void SetMenu(const platform::Menu& menu) override;
    void SetAccelerators(const platform::AcceleratorTable& table) override;
    void SetIcon(const std::string& iconName) override;
    void Show() override;
    void SetStatusText(const std::string& text) override;
    // QWidget::saveGeometry in base64.
    std::string Geometry() const override;
    void RestoreGeometry(const std::string& geometry) override;
    platform::EditControl& Editor() override { return editControl; }
    void Destroy() override;

    FrameWidget& Widget() { return *widget; }

private:
    Backend& backend;
    platform::FrameWindow& frame;
    std::unique_ptr<FrameWidget> widget;
    EditControl editControl;
    // Reading the icon's images loads Qt's image plugins; the window takes its icon once it is
    // on the screen, so the start does not wait for them.
    bool iconPending = false;
};

} // namespace finvista::qt
