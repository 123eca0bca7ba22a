/*
 * Builds and runs a modal dialog whose option rows come from the option table. OptionsTemplate
 * walks the table to place frames, rows and buttons, and the constructor hands the result to
 * platform::Dialog. Set-up writes each option into its controls, and the OK handler reads them
 * back into the dialog's own copy, which RunOptionsCommand passes on. All three steps number a
 * choice's buttons as control plus index, so they must change together.
 */
#include "app/options_dialog.h"

#include "app/help_topic.h"
#include "app/main_window.h"
#include "platform/message_box.h"

#include <cstddef>
#include <utility>

namespace finvista {

namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// Places in dialog units: the frames span the dialog; inside them the labels stand at the left,
// the choices' radio buttons and the text fields in a column to their right.
constexpr int DialogWidth = 214;
constexpr int FrameX = 7;
constexpr int FrameWidth = DialogWidth - 2 * FrameX;
constexpr int InnerX = FrameX + 7;
constexpr int InnerWidth = FrameWidth - 14;
constexpr int LabelWidth = 60;
// This gives 14 + 60 + 4 = 78, so a choice has room for two buttons, at 78 and 136; a third would
// run from 194 to 250, past the dialog's 214.
constexpr int ValueX = InnerX + LabelWidth + 4;
constexpr int RadioWidth = 58;
constexpr int FrameTitleHeight = 12;
constexpr int ButtonWidth = 42;
constexpr int ButtonHeight = 14;

ControlTemplate Control(ControlKind kind, int id, std::string text, int x, int y, int width,
                        int height, bool groupStart = false) {
    // Of a choice's radio buttons the first alone is a tab stop, so Tab enters the group once
    // instead of stopping at every button.
    const bool tabStop = kind == ControlKind::Edit || kind == ControlKind::CheckBox ||
                         kind == ControlKind::PushButton || kind == ControlKind::DefaultButton ||
                         groupStart;
    return {kind, id, std::move(text), x, y, width, height, groupStart, tabStop};
}

// The rows of one option from y on; returns the y below them.
int AddRows(const OptionEntry& entry, int y, std::vector<ControlTemplate>& controls) {
    switch (entry.kind) {
    case OptionKind::Choice:
        controls.push_back(
            Control(ControlKind::Static, -1, entry.label, InnerX, y + 1, LabelWidth, 9));
        for (std::size_t i = 0; i < entry.values.size(); ++i)
            controls.push_back(Control(
                ControlKind::RadioButton, entry.control + static_cast<int>(i), entry.values[i].text,
                ValueX + static_cast<int>(i) * RadioWidth, y, RadioWidth - 2, 10, i == 0));
        return y + 13;
    case OptionKind::Flag:
        controls.push_back(
            Control(ControlKind::CheckBox, entry.control, entry.label, InnerX, y, InnerWidth, 10));
        return y + 12;
    case OptionKind::Text:
        controls.push_back(
            Control(ControlKind::Static, -1, entry.label, InnerX, y + 2, LabelWidth, 9));
        controls.push_back(Control(ControlKind::Edit, entry.control, "", ValueX, y,
                                   InnerX + InnerWidth - ValueX, 12));
        return y + 15;
    }
    return y;
}

} // namespace

platform::DialogTemplate OptionsTemplate() {
    platform::DialogTemplate result{OptionsTemplateId, "Einstellungen", 18, 18, DialogWidth, 0, {}};
    auto& controls = result.controls;
    const auto& table = OptionTable();
    int y = 5;
    // A frame covers a run of neighbouring entries with the same group, so the table must keep a
    // group's entries together; a group that returned later would get a second frame.
    for (std::size_t first = 0; first < table.size();) {
        // The group's name in the file is a German word and serves as the frame's title.
        const std::string& group = table[first].group;
        // Kept as an index because the push_backs in AddRows may reallocate controls and leave a
        // reference dangling. The frame's height stays 0 until its rows are placed.
        const std::size_t frame = controls.size();
        controls.push_back(Control(ControlKind::GroupBox, -1, group, FrameX, y, FrameWidth, 0));
        int row = y + FrameTitleHeight;
        std::size_t next = first;
        for (; next < table.size() && table[next].group == group; ++next)
            row = AddRows(table[next], row, controls);
        // With y = 5, a choice and a flag move row from 17 to 30 to 42: the height becomes 42 + 3
        // - 5 = 40 and the next frame starts at 50.
        controls[frame].height = row + 3 - y;
        y = row + 3 + 5;
        first = next;
    }
    const int gap = (DialogWidth - 3 * ButtonWidth) / 4;
    controls.push_back(Control(ControlKind::DefaultButton, platform::IdOk, "OK", gap, y,
                               ButtonWidth, ButtonHeight));
    controls.push_back(Control(ControlKind::PushButton, platform::IdCancel, "Abbruch",
                               2 * gap + ButtonWidth, y, ButtonWidth, ButtonHeight));
    controls.push_back(Control(ControlKind::PushButton, OptionsHelpButton, "&Hilfe",
                               3 * gap + 2 * ButtonWidth, y, ButtonWidth, ButtonHeight));
    result.height = y + ButtonHeight + 6;
    return result;
}

OptionsDialog::OptionsDialog(platform::Window& parent, Options options)
    : platform::Dialog(parent.GetBackend(), &parent, OptionsTemplate()),
      options(std::move(options)) {
    // The limit is 81 because it counts the terminator besides the 80 characters. In this body
    // options names the parameter, already moved from; the member is reached through TakeControls.
    for (const OptionEntry& entry : OptionTable())
        if (entry.kind == OptionKind::Text)
            SetTextLimit(entry.control, OptionTextCharacters + 1);
    SetCommandHandler(OptionsHelpButton, [this] { ShowHelpTopic(*this, OptionsHelpContext); });
    SetCommandHandler(platform::IdOk, [this] {
        TakeControls();
        EndDialog(platform::IdOk);
    });
}

void OptionsDialog::SetupWindow() {
    for (const OptionEntry& entry : OptionTable()) {
        const std::string value = entry.get(options);
        switch (entry.kind) {
        case OptionKind::Choice:
            // A value that matches no button leaves the whole choice unchecked; TakeControls then
            // calls no set for it, and the option keeps that value.
            for (std::size_t i = 0; i < entry.values.size(); ++i)
                SetCheck(entry.control + static_cast<int>(i), entry.values[i].value == value);
            break;
        case OptionKind::Flag:
            // Anything but exactly "true" shows as unchecked and is stored as "false" on OK.
            SetCheck(entry.control, value == "true");
            break;
        case OptionKind::Text:
            SetText(entry.control, value);
            break;
        }
    }
}

void OptionsDialog::TakeControls() {
    for (const OptionEntry& entry : OptionTable()) {
        switch (entry.kind) {
        case OptionKind::Choice:
            for (std::size_t i = 0; i < entry.values.size(); ++i)
                if (IsChecked(entry.control + static_cast<int>(i)))
                    entry.set(options, entry.values[i].value);
            break;
        case OptionKind::Flag:
            entry.set(options, IsChecked(entry.control) ? "true" : "false");
            break;
        case OptionKind::Text:
            entry.set(options, Text(entry.control));
            break;
        }
    }
}

void RunOptionsCommand(MainWindow& mainWindow) {
    OptionsDialog dialog(mainWindow, mainWindow.CurrentOptions());
    // Result refers to the dialog's own member, so it must be used while dialog is still in scope.
    if (dialog.RunModal() == platform::IdOk)
        mainWindow.ChangeOptions(dialog.Result());
}

} // namespace finvista
