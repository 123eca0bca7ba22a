/*
 * Both kinds of message box take the same backend call with this window as owner; the last
 * argument alone chooses between them.
 */
#include "platform/window.h"

#include "platform/backend.h"

namespace finvista::platform {

int Window::MessageBox(const std::string& text, const std::string& caption, int style) {
    return backend.ShowMessageBox(this, text, caption, style, false);
}

int Window::SystemMessageBox(const std::string& text, const std::string& caption, int style) {
    return backend.ShowMessageBox(this, text, caption, style, true);
}

} // namespace finvista::platform
