// The print dialog of a print job: the queue or a PDF file, the copies and the pages.
#include "platform/qt/qt_print_device.h"

#include "platform/atomic_file.h"
#include "platform/qt/cups_client.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <string_view>

namespace finvista::qt {

namespace {

// The name a PDF file is asked for under; "" when the user cancels.
QString AskPdfName(QWidget* parent, const QString& documentName) {
    // The dialog asks before it names a file that exists.
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("Drucken in Datei"),
        QDir::current().filePath(documentName + QStringLiteral(".pdf")),
        QStringLiteral("PDF-Dateien (*.pdf)"));
}

} // namespace

// Returns false only when the user cancels, either the dialog or the question for the PDF name. A
// chosen queue that cannot be found still gives true, with valid false and failure set, so the
// print loop gets to report it. With toFile already set, no dialog for copies and pages appears
// and their values stay as they are.
bool PrintDevice::ChooseTarget(const std::string& title, int pageCount) {
    if (!valid)
        return true; // the print loop reports the missing printer
    const QString name = QString::fromStdString(title);
    if (toFile) {
        // No printer: only the file is to be chosen.
        chosenPath = AskPdfName(parent, name);
        return !chosenPath.isEmpty();
    }

    QStringList queues;
    connection->Restart();
    cups_dest_t* all = nullptr;
    const int count = cups->cupsGetDests2(connection->Http(), &all);
    for (int i = 0; i < count; ++i) {
        QString queue = QString::fromLocal8Bit(all[i].name);
        // A queue can be listed several times with different instances, so the entry joins both
        // parts: queue "office" with instance "draft" is shown as "office/draft". The split
        // further down takes this form apart again.
        if (all[i].instance)
            queue += QLatin1Char('/') + QString::fromLocal8Bit(all[i].instance);
        queues << queue;
    }
    if (all)
        cups->cupsFreeDests(count, all);
    const QString current = QueueName();
    // setCurrentText selects only an entry that exists, so a current queue absent from the CUPS
    // list is added first. This also covers an empty list.
    if (!queues.contains(current))
        queues.prepend(current);

    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Drucken: %1").arg(name));
    auto* form = new QFormLayout(&dialog);
    auto* target = new QComboBox(&dialog);
    target->setObjectName(QStringLiteral("printer"));
    target->addItems(queues);
    target->setCurrentText(current);
    // The label is also the mark by which the choice is recognised after the dialog, so the entry
    // and the comparison use this one string.
    const QString pdf = QStringLiteral("In PDF-Datei drucken…");
    target->addItem(pdf);
    form->addRow(QStringLiteral("&Drucker:"), target);
    auto* copyCount = new QSpinBox(&dialog);
    copyCount->setObjectName(QStringLiteral("copies"));
    copyCount->setRange(1, 99);
    form->addRow(QStringLiteral("&Exemplare:"), copyCount);
    auto* allPages = new QRadioButton(QStringLiteral("&Alle Seiten (%1)").arg(pageCount), &dialog);
    allPages->setChecked(true);
    form->addRow(QStringLiteral("Seiten:"), allPages);
    auto* range = new QHBoxLayout;
    // Both radio buttons have the dialog as parent, which makes them exclude each other although
    // this one sits in a nested layout.
    auto* somePages = new QRadioButton(QStringLiteral("&von"), &dialog);
    auto* from = new QSpinBox(&dialog);
    auto* to = new QSpinBox(&dialog);
    from->setObjectName(QStringLiteral("fromPage"));
    to->setObjectName(QStringLiteral("toPage"));
    from->setRange(1, std::max(1, pageCount));
    to->setRange(1, std::max(1, pageCount));
    to->setValue(std::max(1, pageCount));
    range->addWidget(somePages);
    range->addWidget(from);
    range->addWidget(new QLabel(QStringLiteral("bis"), &dialog));
    range->addWidget(to);
    form->addRow(QString(), range);
    // Connected only after the ranges and the start value are set; otherwise setting the last page
    // above would already switch the choice from all pages to a range.
    QObject::connect(from, &QSpinBox::valueChanged, somePages,
                     [somePages] { somePages->setChecked(true); });
    QObject::connect(to, &QSpinBox::valueChanged, somePages,
                     [somePages] { somePages->setChecked(true); });
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("&Drucken"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;

    // Up to here nothing chosen has been stored, so a cancelled dialog leaves the copies, the page
    // range and the target unchanged.
    copies = copyCount->value();
    if (somePages->isChecked()) {
        // The bounds may be entered in either order: 7 to 3 is stored as 3 to 7, as PrintsPage
        // needs firstPage not above lastPage.
        firstPage = std::min(from->value(), to->value());
        lastPage = std::max(from->value(), to->value());
    }
    const QString chosen = target->currentText();
    if (chosen == pdf) {
        // The pages laid out for the queue go into the file instead.
        chosenPath = AskPdfName(parent, name);
        if (chosenPath.isEmpty())
            return false;
        toFile = true;
        return true;
    }
    if (chosen == current)
        return true;
    // Another queue: its own paper and printable area; the pages are laid out on it anew.
    const QStringList parts = chosen.split(QLatin1Char('/'));
    // value() gives an empty string for a part that is not there, so "office" yields no instance
    // and a null pointer is passed for it below.
    const QByteArray queue = parts.value(0).toLocal8Bit();
    const QByteArray instance = parts.value(1).toLocal8Bit();
    connection->Restart();
    cups_dest_t* other = cups->cupsGetNamedDest(
        connection->Http(), queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!other) {
        failure = "Drucker „" + chosen.toStdString() + "“: nicht gefunden.";
        valid = false;
        return true;
    }
    // The old destination is freed only once the new one is found. PrepareQueue runs after the
    // exchange, and its result decides whether the device is valid for the new queue.
    cups->cupsFreeDests(1, destination);
    destination = other;
    valid = PrepareQueue();
    return true;
}

// A firstPage of 0 or less means that no range was chosen, and every page prints. With the range 3
// to 7, pages 3 and 7 are both included.
bool PrintDevice::PrintsPage(int page) const {
    return firstPage <= 0 || (page >= firstPage && page <= lastPage);
}

// Takes the pages from pageFile into memory before RemoveOutputFile is called, then writes them
// under the chosen name. A failed seek or an empty result counts as a write error and never
// reaches ReplaceFile. finishedPath is set only on success.
platform::PrintError PrintDevice::ReplaceChosenFile() {
    // The finished pages replace the chosen file in one step, so a failed write leaves the file
    // that was there.
    const bool read = pageFile->seek(0);
    const QByteArray bytes = read ? pageFile->readAll() : QByteArray();
    RemoveOutputFile();
    // Copied before the member is cleared, because the write, the error text and the status
    // message still need the name. chosenPath is thus empty after a failure too.
    const QString path = chosenPath;
    chosenPath.clear();
    if (!read || bytes.isEmpty() ||
        !platform::ReplaceFile(QFile::encodeName(path).toStdString(),
                               std::string_view(bytes.constData(), bytes.size()))) {
        failure = "Schreibfehler: " + QDir::toNativeSeparators(path).toStdString();
        return platform::PrintError::General;
    }
    if (status)
        status(QDir::toNativeSeparators(path).toStdString());
    finishedPath = path;
    return platform::PrintError::None;
}

} // namespace finvista::qt
