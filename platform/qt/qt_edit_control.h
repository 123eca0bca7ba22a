// The main window's editor on a QPlainTextEdit.
#pragma once

#include "platform/edit_control.h"

#include <memory>
#include <string>
#include <utility>

#include <QTextCursor>

class QPlainTextEdit;
class QString;

namespace finvista::qt {

// The program counts positions in a text with CR LF line ends, where QPlainTextEdit keeps one
// "\n" per line break: a line break counts two outside and one inside. A character outside the
// Basic Multilingual Plane counts one outside and two (a surrogate pair) inside.
int ToDocumentPosition(const QString& plainText, int position);
int FromDocumentPosition(const QString& plainText, int documentPosition);

// Insert and SetSelection work on a cursor of their own and hand it to the widget once, when the
// event loop next runs: a table of hundreds of lines then moves the widget's caret and scrolls it
// into view once instead of after every line, and the inserts share one edit block, so the
// document is laid out once for them (and they are undone as one step). Every operation sees the
// pending caret and the whole text at once.
class EditControl : public platform::EditControl {
public:
    explicit EditControl(QPlainTextEdit& edit) : edit(edit) {}
    ~EditControl() override;

    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    void Insert(const std::string& text) override;
    std::pair<int, int> Selection() const override;
    void SetSelection(int start, int end) override;
    void Cut() override;
    void Paste() override;
    void Clear() override;
    int LineCount() const override;
    std::string Line(int n) const override;
    std::string Text() const override;

    // Closes the inserts' edit block, hands a pending caret to the widget and scrolls it into
    // view; what the event loop does next.
    void ShowCaret();

private:
    QTextCursor& Working();

    QPlainTextEdit& edit;
    QTextCursor working;
    bool pending = false;
    bool editBlock = false;
    bool flushPosted = false;
    // Tells a flush posted to the event loop that this control is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace finvista::qt
