// Dialog templates as data: the controls of a dialog with their numbers, texts and places.
#pragma once

#include <string>
#include <vector>

namespace finvista::platform {

enum class ControlKind {
    Static,        // a label or a note (also the library's static text)
    Edit,          // a single-line edit field
    GroupBox,      // a frame with a title around other controls
    RadioButton,   // an automatic radio button; a group box's buttons form one group
    CheckBox,      // an automatic check box
    PushButton,    // a button that sends its control number as a command
    DefaultButton, // the push button that Enter runs
};

// One control. Positions and sizes are in dialog units: x counts quarters of the dialog font's
// average character width, y eighths of its character height.
struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1; // -1: the control has no number (labels, group boxes)
    std::string text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool groupStart = false; // first control of a radio group
    bool tabStop = false;
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls; // in tab order
};

// The first control with this number, or nullptr. Where a template gives one number to two
// controls, every access by number reaches the first of them.
const ControlTemplate* FindControl(const DialogTemplate& dialogTemplate, int id);

// The number of the dialog's "&Hilfe" button, which F1 works as well; -1 when it has none.
int HelpButton(const DialogTemplate& dialogTemplate);

} // namespace finvista::platform
