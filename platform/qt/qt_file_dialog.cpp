// The file dialogs of the Qt backend.
#include "platform/qt/qt_backend.h"

#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace finvista::qt {

// Blocks in a modal dialog until the user answers. Both kinds start in the process's current
// directory; for Save, QDir::filePath joins the suggested name to it but leaves an absolute one
// unchanged.
std::optional<std::string> Backend::AskFileName(platform::Window* owner,
                                                const platform::FileDialogRequest& request) {
    const QString caption = QString::fromStdString(request.caption);
    const QString filter = QString::fromStdString(request.filter);
    QString path;
    // QFileDialog asks before it names a file that exists.
    if (request.kind == platform::FileDialogKind::Save)
        path = QFileDialog::getSaveFileName(
            WidgetOf(owner), caption,
            QDir::current().filePath(QString::fromStdString(request.suggestedName)), filter);
    else
        path = QFileDialog::getOpenFileName(WidgetOf(owner), caption, QDir::currentPath(), filter);
    // A cancelled dialog returns a null string.
    if (path.isEmpty())
        return std::nullopt;
    // Encoded as Qt encodes file names for the system, whereas the request's strings are read as
    // UTF-8.
    return QFile::encodeName(path).toStdString();
}

} // namespace finvista::qt
