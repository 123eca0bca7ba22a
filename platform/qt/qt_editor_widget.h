// The main window's editor widget: a QPlainTextEdit that takes only plain text from a paste.
#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace finvista::qt {

// Every paste the widget makes itself (Ctrl+V, Shift+Insert, the middle mouse button, a drop)
// comes here. A clipboard that holds nothing, or nothing as text, pastes nothing: Qt's own
// handling of such data can crash. Line ends of any kind become the document's line breaks.
class EditorWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace finvista::qt
