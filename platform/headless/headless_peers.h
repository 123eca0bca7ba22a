// The headless backend's peers: dialogs, the main window, help, the clipboard and the printer.
#pragma once

#include "platform/clipboard.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/headless/events.h"
#include "platform/headless/headless_editor.h"
#include "platform/help_service.h"
#include "platform/print_device.h"

#include <optional>
#include <string>
#include <vector>

namespace finvista::headless {

class Backend;

// Holds the clipboard as one string. The editor's Paste does nothing when it is empty.
class HeadlessClipboard : public platform::Clipboard {
public:
    std::string Text() const override { return text; }
    void SetText(const std::string& newText) override { text = newText; }

private:
    std::string text;
};

// Records help requests instead of opening a help window. The backend is held by reference and has
// to outlive this object.
class HeadlessHelp : public platform::HelpService {
public:
    explicit HeadlessHelp(Backend& backend) : backend(backend) {}
    void WinHelp(platform::Window* owner, const std::string& file, int command,
                 std::uint32_t data) override;

private:
    Backend& backend;
};

// Holds one dialog's controls as data, worked from two sides: the overrides serve the program, the
// methods from TypeText to PressKey stand for the person at the screen. It keeps references to the
// backend and the dialog, so both must outlive it.
class HeadlessDialogPeer : public platform::DialogPeer {
public:
    HeadlessDialogPeer(Backend& backend, platform::Dialog& dialog);

    int RunModal() override;
    void End(int result) override;
    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool IsChecked(int id) const override;
    void SetCheck(int id, bool on) override;
    void ApplyTextLimit(int id, int bytes) override;

    platform::Dialog& Owner() const { return dialog; }
    DialogState State() const;

    // What a person does in the dialog; each returns an error message, or "" when done.
    std::string TypeText(int id, const std::string& text);
    std::string ClearText(int id);
    std::string SetRawText(int id, const std::string& text);
    std::string ClickControl(int id);
    // Gives no message: a key that means nothing to the dialog is ignored.
    void PressKey(const std::string& key);

private:
    struct Control {
        // Points into the dialog's template, whose controls must stay in place as long as this
        // entry is used.
        const platform::ControlTemplate* source = nullptr;
        std::string text;
        bool checked = false;
    };

    void Build();
    // The first control with this number; nullptr (and the access noted) when there is none.
    Control* Find(int id, bool note = true);
    const Control* Find(int id) const;
    // index is a place in controls, not a control number, and has to be that of a radio button.
    void CheckRadio(std::size_t index);

    Backend& backend;
    platform::Dialog& dialog;
    std::vector<Control> controls;
    // running lasts from the start of RunModal until the dialog leaves the stack; ended tells the
    // loop to stop. End acts only while running is true and ended is false.
    bool running = false;
    bool ended = false;
    int result = 0;
};

class HeadlessFramePeer : public platform::FramePeer {
public:
    HeadlessFramePeer(Backend& backend, platform::Clipboard& clipboard)
        : editor(clipboard), backend(backend) {}
    ~HeadlessFramePeer() override;

    void SetMenu(const platform::Menu& newMenu) override { menu = newMenu; }
    void SetAccelerators(const platform::AcceleratorTable& table) override { accelerators = table; }
    void SetIcon(const std::string& name) override { iconName = name; }
    void Show() override { shown = true; }
    void SetStatusText(const std::string& text) override { statusText = text; }
    // No screen, so no geometry to keep; a restored one is only remembered.
    std::string Geometry() const override { return {}; }
    void RestoreGeometry(const std::string& geometry) override { restoredGeometry = geometry; }
    platform::EditControl& Editor() override { return editor; }
    void Destroy() override;

    platform::Menu menu;
    platform::AcceleratorTable accelerators;
    std::string iconName;
    std::string statusText;
    std::string restoredGeometry;
    bool shown = false;
    // Keeps a reference to the clipboard passed to the constructor, which therefore has to outlive
    // this peer.
    HeadlessEditor editor;

private:
    Backend& backend;
};

class HeadlessPrintDevice : public platform::PrintDevice, public platform::DeviceContext {
public:
    // preview: the device of a preview; its pages are recorded as a preview and no failure or
    // cancel of the simulated printer reaches it.
    HeadlessPrintDevice(Backend& backend, bool available, bool preview = false);
    ~HeadlessPrintDevice() override;

    // PrintDevice
    platform::DeviceContext* Context() override;
    int PageWidth() const override;
    int PageHeight() const override;
    platform::PrintError StartDocument(const std::string& title) override;
    platform::PrintError StartPage() override;
    platform::PrintError EndPage() override;
    bool CancelRequested() override;
    platform::PrintError EndDocument() override;
    void AbortDocument(platform::PrintError reason) override;
    bool PrintRequested() const override { return printRequested; }

    // DeviceContext
    platform::TextMetrics GetTextMetrics() const override;
    void SetTextAlign(platform::TextAlign newAlign) override { align = newAlign; }
    void TextOut(int x, int y, const std::string& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawChart(int x, int y, int width, int height, const platform::Chart& chart) override;

    // The printer reports a failure before any document started (no device context): the
    // failed job is recorded under the title the report names.
    void ReportFailureBeforeDocument(const std::string& title);

private:
    void Finish(PrintStatus status);

    Backend& backend;
    bool available;
    bool preview;
    bool printRequested = false;
    // Set when the job is recorded and never reset, so one device yields one job.
    bool finished = false;
    // True from a successful StartPage until EndPage; drawing at other times is dropped.
    bool inPage = false;
    PrintEvent job;
    // Stays in force across pages until it is set again.
    platform::TextAlign align = platform::TextAlign::LeftTop;
};

} // namespace finvista::headless
