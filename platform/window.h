// Base of every window of the program: the owner of message boxes.
#pragma once

#include <string>

namespace finvista::platform {

class Backend;

class Window {
public:
    explicit Window(Backend& backend) : backend(backend) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The dialog library's message box owned by this window; lines of text are joined by "\n".
    // Returns IdOk, IdYes, IdNo … (message_box.h).
    int MessageBox(const std::string& text, const std::string& caption, int style);
    // The system's own message box, same arguments.
    int SystemMessageBox(const std::string& text, const std::string& caption, int style);

    // Number of the dialog template this window was built from; 0 for the main window.
    virtual int TemplateId() const = 0;

    Backend& GetBackend() const { return backend; }

private:
    Backend& backend;
};

} // namespace finvista::platform
