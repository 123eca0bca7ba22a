// The main window's editor on a QPlainTextEdit.
#pragma once

#include "platform/edit_control.h"

#include <string>
#include <utility>

class QPlainTextEdit;
class QString;

namespace finvista::qt {

// The program counts positions in a text with CR LF line ends, where QPlainTextEdit keeps one
// "\n" per line break: a line break counts two outside and one inside. A character outside the
// Basic Multilingual Plane counts one outside and two (a surrogate pair) inside.
int ToDocumentPosition(const QString& plainText, int position);
int FromDocumentPosition(const QString& plainText, int documentPosition);

class EditControl : public platform::EditControl {
public:
    explicit EditControl(QPlainTextEdit& edit) : edit(edit) {}

    void Insert(const std::string& text) override;
    std::pair<int, int> Selection() const override;
    void SetSelection(int start, int end) override;
    void Cut() override;
    void Paste() override;
    void Clear() override;
    int LineCount() const override;
    std::string Line(int n) const override;
    std::string Text() const override;

private:
    QPlainTextEdit& edit;
};

} // namespace finvista::qt
