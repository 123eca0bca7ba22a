#include "platform/qt/qt_edit_control.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace finvista::qt {

namespace {

// Line breaks as the document stores them. A lone CR would also break the line in the document,
// so it becomes a line break of its own.
QString ToDocumentText(const std::string& text) {
    QString result = QString::fromStdString(text);
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

bool IsSurrogatePair(const QString& text, int i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
}

} // namespace

int ToDocumentPosition(const QString& plainText, int position) {
    if (position >= platform::EditControl::EndOfText)
        return static_cast<int>(plainText.size());
    int outside = 0;
    int inside = 0;
    const int size = static_cast<int>(plainText.size());
    while (inside < size && outside < position) {
        if (plainText[inside] == QLatin1Char('\n')) {
            // A position between CR and LF stands before the line break.
            if (outside + 2 > position)
                break;
            outside += 2;
            inside += 1;
        } else if (IsSurrogatePair(plainText, inside)) {
            outside += 1;
            inside += 2;
        } else {
            outside += 1;
            inside += 1;
        }
    }
    return inside;
}

int FromDocumentPosition(const QString& plainText, int documentPosition) {
    const int end = std::clamp(documentPosition, 0, static_cast<int>(plainText.size()));
    int outside = 0;
    for (int inside = 0; inside < end; ++inside) {
        if (plainText[inside] == QLatin1Char('\n'))
            outside += 2;
        else if (!plainText[inside].isLowSurrogate() || inside == 0 ||
                 !plainText[inside - 1].isHighSurrogate())
            outside += 1;
    }
    return outside;
}

EditControl::~EditControl() {
    *alive = false;
    if (editBlock)
        working.endEditBlock();
}

QTextCursor& EditControl::Working() {
    if (!pending) {
        working = edit.textCursor();
        pending = true;
    }
    if (!flushPosted) {
        flushPosted = true;
        QTimer::singleShot(0, &edit, [this, alive = alive] {
            if (*alive) {
                flushPosted = false;
                ShowCaret();
            }
        });
    }
    return working;
}

void EditControl::ShowCaret() {
    if (editBlock) {
        editBlock = false;
        working.endEditBlock();
    }
    if (!pending)
        return;
    pending = false;
    edit.setTextCursor(working);
    edit.ensureCursorVisible();
}

void EditControl::Insert(const std::string& text) {
    QTextCursor& cursor = Working();
    if (!editBlock) {
        editBlock = true;
        cursor.beginEditBlock();
    }
    cursor.insertText(ToDocumentText(text));
}

std::pair<int, int> EditControl::Selection() const {
    const QTextCursor cursor = pending ? working : edit.textCursor();
    const QString text = edit.document()->toPlainText();
    return {FromDocumentPosition(text, cursor.selectionStart()),
            FromDocumentPosition(text, cursor.selectionEnd())};
}

void EditControl::SetSelection(int start, int end) {
    const QString text = edit.document()->toPlainText();
    QTextCursor& cursor = Working();
    cursor.setPosition(ToDocumentPosition(text, std::max(start, 0)));
    cursor.setPosition(ToDocumentPosition(text, std::max(end, 0)), QTextCursor::KeepAnchor);
}

void EditControl::Cut() {
    // QPlainTextEdit::cut leaves text and clipboard alone when nothing is selected.
    ShowCaret();
    edit.cut();
}

void EditControl::Paste() {
    // Pasted through the document's own line breaks: a CR LF from another program would
    // otherwise give two line breaks.
    const QString pasted = QGuiApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    Insert(pasted.toStdString());
}

void EditControl::Clear() {
    // The caret goes to the start of the empty text. The text is removed as one edit, so Ctrl+Z
    // brings it back; QPlainTextEdit::clear would forget the undo history as well.
    ShowCaret();
    QTextCursor cursor(edit.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    edit.setTextCursor(cursor);
}

int EditControl::LineCount() const {
    return edit.document()->blockCount();
}

std::string EditControl::Line(int n) const {
    if (n < 0)
        return {};
    const QTextBlock block = edit.document()->findBlockByNumber(n);
    return block.isValid() ? block.text().toStdString() : std::string();
}

std::string EditControl::Text() const {
    QString text = edit.document()->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text.toStdString();
}

} // namespace finvista::qt
