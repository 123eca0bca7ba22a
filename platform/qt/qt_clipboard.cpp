/*
 * Converts between the program's UTF-8 strings and Qt's UTF-16 on each call and keeps no copy of
 * the text.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace finvista::qt {

std::string Clipboard::Text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void Clipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace finvista::qt
