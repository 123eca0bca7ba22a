// The program's main window: a frame with a menu bar whose client area is an editor.
#pragma once

#include "platform/menu.h"
#include "platform/window.h"

#include <memory>
#include <string>

namespace finvista::platform {

class EditControl;
class FramePeer;

class FrameWindow : public Window {
public:
    FrameWindow(Backend& backend, const std::string& title);
    ~FrameWindow() override;

    void SetMenu(const Menu& menu);
    void SetAccelerators(const AcceleratorTable& table);
    void SetIcon(const std::string& iconName); // "ICON_FINVW"
    void Show();
    // A line in the status bar (the Qt backend names the PDF file a print went into there).
    void SetStatusText(const std::string& text);
    const std::string& Title() const { return title; }

    // The window's size and place as a text the same backend can restore in a later run; empty
    // where the backend has no window on a screen.
    std::string Geometry() const;
    // Gives the window the size and place of a text that Geometry returned; a text that does not
    // fit this backend or screen leaves the window as it is. Called before Show.
    void RestoreGeometry(const std::string& geometry);

    EditControl& Editor();
    const EditControl& Editor() const;

    int TemplateId() const override { return 0; }

    // Called by the backend's peer:
    // a menu item was chosen or an accelerator pressed (the old WM_COMMAND);
    virtual void OnCommand(int id) = 0;
    // F1 was pressed while a menu was open; the peer then chooses the highlighted item as Enter
    // would (a popup title opens and sends no command);
    virtual void OnMenuHelpKey() = 0;
    // the window's close box or system menu asks the window to close.
    virtual void OnCloseRequest() = 0;

    // Removes the window from the screen; after it the backend's message loop may end.
    void Destroy();

private:
    std::string title;
    std::unique_ptr<FramePeer> peer;
};

class FramePeer {
public:
    virtual ~FramePeer() = default;
    virtual void SetMenu(const Menu& menu) = 0;
    virtual void SetAccelerators(const AcceleratorTable& table) = 0;
    virtual void SetIcon(const std::string& iconName) = 0;
    virtual void Show() = 0;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual std::string Geometry() const = 0;
    virtual void RestoreGeometry(const std::string& geometry) = 0;
    virtual EditControl& Editor() = 0;
    virtual void Destroy() = 0;
};

} // namespace finvista::platform
