/*
 * Forwards the main window's calls to the FramePeer that the backend made for it, so menu, status
 * line, geometry and editor live in the peer and only the title is kept here.
 */
#include "platform/frame_window.h"

#include "platform/backend.h"

namespace finvista::platform {

// CreateFramePeer gets *this while the derived class is not yet constructed, so it may keep the
// reference but must not call OnCommand or the other pure virtual handlers.
FrameWindow::FrameWindow(Backend& backend, const std::string& title)
    : Window(backend), title(title), peer(backend.CreateFramePeer(*this)) {
}

FrameWindow::~FrameWindow() = default;

void FrameWindow::SetMenu(const Menu& menu) {
    peer->SetMenu(menu);
}

void FrameWindow::SetAccelerators(const AcceleratorTable& table) {
    peer->SetAccelerators(table);
}

void FrameWindow::SetIcon(const std::string& iconName) {
    peer->SetIcon(iconName);
}

void FrameWindow::Show() {
    peer->Show();
}

void FrameWindow::SetStatusText(const std::string& text) {
    peer->SetStatusText(text);
}

std::string FrameWindow::Geometry() const {
    return peer->Geometry();
}

void FrameWindow::RestoreGeometry(const std::string& geometry) {
    peer->RestoreGeometry(geometry);
}

EditControl& FrameWindow::Editor() {
    return peer->Editor();
}

const EditControl& FrameWindow::Editor() const {
    return peer->Editor();
}

void FrameWindow::Destroy() {
    peer->Destroy();
}

} // namespace finvista::platform
