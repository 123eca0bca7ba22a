// What the headless backend records: everything the program shows, in the order it happens.
#pragma once

#include "platform/chart.h"
#include "platform/cursor.h"
#include "platform/device_context.h"
#include "platform/menu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace finvista::headless {

struct DialogState {
    int templateId = 0;
    std::vector<std::pair<int, std::string>> texts; // edit fields in template order
    std::vector<int> checked;                       // checked radio buttons and check boxes
    bool operator==(const DialogState&) const = default;
};

// A dialog opened or closed. The owner of a box or a help request is "main", "dialog N" or
// "none".
struct DialogEvent {
    bool open = true;
    int templateId = 0;
    std::string caption;
    int result = 0;    // IdOk or IdCancel when the dialog closed
    DialogState state; // the controls as the dialog closed
    bool operator==(const DialogEvent&) const = default;
};

struct BoxEvent {
    std::string owner;
    std::string caption;
    std::string text; // lines joined by "\n"
    int style = 0;
    bool system = false;
    int answer = 0; // IdOk, IdYes or IdNo
    bool operator==(const BoxEvent&) const = default;
};

struct BeepEvent {
    int control = 0;
    bool operator==(const BeepEvent&) const = default;
};

struct CursorEvent {
    platform::CursorShape shape = platform::CursorShape::Arrow;
    bool operator==(const CursorEvent&) const = default;
};

struct HelpEvent {
    std::string owner;
    std::string file;
    int command = 0; // HelpContext, HelpIndex or HelpQuit
    std::uint32_t data = 0;
    std::optional<bool> found; // whether the help file has the topic; unset when not known
    bool operator==(const HelpEvent&) const = default;
};

struct PrintOp {
    enum class Kind { Text, Line, Chart };
    Kind kind = Kind::Text;
    // Text: (x, y) is the alignment point; Line: (x, y) to (x2, y2) as passed; Chart: the
    // rectangle from its top left corner (x, y) to (x2, y2), the chart's title in text.
    int x = 0;
    int y = 0;
    int x2 = 0;
    int y2 = 0;
    platform::TextAlign align = platform::TextAlign::LeftTop;
    std::string text;
    bool operator==(const PrintOp&) const = default;
};

struct PrintedPage {
    int number = 0;
    std::vector<PrintOp> ops;
    bool operator==(const PrintedPage&) const = default;
};

enum class PrintStatus { Printed, Cancelled, Failed };

struct PrintEvent {
    std::string title;
    PrintStatus status = PrintStatus::Printed;
    std::vector<PrintedPage> pages;
    bool preview = false; // the pages as the preview showed them, before any print
    bool operator==(const PrintEvent&) const = default;
};

// A chart window opened, with everything it draws.
struct ChartEvent {
    std::string owner;
    platform::Chart chart;
    bool operator==(const ChartEvent&) const = default;
};

// A file dialog asked for a name; the answer is empty when it was cancelled.
struct FileDialogEvent {
    std::string owner;
    bool save = true; // a save dialog, or an open dialog
    std::string caption;
    std::string suggestedName;
    std::string answer;
    bool operator==(const FileDialogEvent&) const = default;
};

struct EditorState {
    std::string text; // CR LF line ends
    std::pair<int, int> selection;
    bool operator==(const EditorState&) const = default;
};

struct ClipboardState {
    std::string text;
    bool operator==(const ClipboardState&) const = default;
};

struct MenuState {
    platform::Menu menu;
    platform::AcceleratorTable accelerators;
};

// A script line that could not be carried out; the run stops after it.
struct ErrorEvent {
    int line = 0;
    std::string message;
    bool operator==(const ErrorEvent&) const = default;
};

using Event =
    std::variant<DialogEvent, BoxEvent, BeepEvent, CursorEvent, HelpEvent, PrintEvent, ChartEvent,
                 EditorState, DialogState, ClipboardState, MenuState, ErrorEvent, FileDialogEvent>;

// "main", "dialog N" or "none" for an owner window's template number (nullopt: no owner).
std::string OwnerName(std::optional<int> templateId);

} // namespace finvista::headless
