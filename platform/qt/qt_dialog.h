// Dialogs on Qt: a QDialog laid out from its template's dialog units.
#pragma once

#include "platform/dialog.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QDialog>
#include <QPointer>
#include <QSize>

class QFont;
class QKeyEvent;
class QLineEdit;

namespace finvista::qt {

class Backend;
class InputValidator;

// Enter runs the focused push button, else the default button, else command 1; Escape and the
// close box send command 2, as the old platform's dialog manager did.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, std::function<void(int)> command);

    void reject() override;
    // The command F1 sends; -1: F1 does nothing.
    void SetHelpCommand(int id) { helpCommand = id; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void(int)> command;
    int helpCommand = -1;
};

class DialogPeer : public platform::DialogPeer {
public:
    DialogPeer(Backend& backend, platform::Dialog& dialog);
    ~DialogPeer() override;

    int RunModal() override;
    void End(int result) override;
    std::string Text(int id) const override;
    void SetText(int id, const std::string& text) override;
    bool IsChecked(int id) const override;
    void SetCheck(int id, bool on) override;
    void ApplyTextLimit(int id, int bytes) override;

private:
    struct Control {
        platform::ControlKind kind = platform::ControlKind::Static;
        QWidget* widget = nullptr;
        InputValidator* validator = nullptr;
    };

    // What the controls laid out so far leave for those that follow.
    struct Layout;

    // The window and its controls from the template, anew at every run.
    void Build();
    // The empty window: caption and fixed size; gives the layout its dialog units.
    void CreateWindow(Layout& layout);
    // One control in its place, a child of the group box whose frame holds it.
    void AddControl(const platform::ControlTemplate& control, Layout& layout);
    // The widget of one control, before it is placed.
    Control CreateControl(const platform::ControlTemplate& control, QWidget* parent,
                          Layout& layout);
    void ShowRefusals(InputValidator& validator, QLineEdit& edit);
    const Control* Find(int id) const;

    Backend& backend;
    platform::Dialog& dialog;
    QPointer<DialogWidget> window;
    std::map<int, Control> controls;
    std::optional<int> endResult;
    bool running = false;
    std::string lastRefusal; // the reason last shown in the status bar
};

// The dialog base units of a font, in pixels: the average width of the 52 letters, rounded as the
// old platform rounded it, and the character height. A dialog unit is a quarter of the first
// horizontally and an eighth of the second vertically.
QSize DialogBaseUnits(const QFont& font);

// The Qt property that carries a control's number, for finding controls from outside.
inline constexpr const char* ControlIdProperty = "finvistaControlId";

} // namespace finvista::qt
