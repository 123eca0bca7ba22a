/*
 * Reduces pasted or dropped data to plain text through one helper, which decides both whether the
 * data is accepted and what is inserted.
 */
#include "platform/qt/qt_editor_widget.h"

#include <QMimeData>
#include <QString>
#include <QTextCursor>

namespace finvista::qt {

namespace {

QString PastedText(const QMimeData* source) {
    if (!source || !source->hasText())
        return {};
    QString text = source->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must follow the CR LF step: done first, it would turn "a\r\nb" into "a\n\nb".
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

bool EditorWidget::canInsertFromMimeData(const QMimeData* source) const {
    return !PastedText(source).isEmpty();
}

void EditorWidget::insertFromMimeData(const QMimeData* source) {
    const QString text = PastedText(source);
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    // Replaces the selection, if there is one.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace finvista::qt
