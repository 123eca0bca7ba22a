#include "platform/qt/qt_message_box.h"

#include "platform/message_box.h"
#include "platform/qt/qt_fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace finvista::qt {

namespace {

constexpr int ButtonMask = 0x0f;
constexpr int IconMask = 0xf0;
constexpr int OkCancel = 1;
constexpr int YesNoCancel = 3;

QMessageBox::Icon IconOf(int style) {
    switch (style & IconMask) {
    case platform::MbIconStop:
        return QMessageBox::Critical;
    case platform::MbIconQuestion:
        return QMessageBox::Question;
    case platform::MbIconExclamation:
        return QMessageBox::Warning;
    case platform::MbIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Ctrl+C puts the box's text on the clipboard as it reads, ready to paste into a letter; Qt's own
// copy would add the caption, the button texts and rules of dashes.
class Box : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QApplication::clipboard()->setText(text());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

// The lines of a result box are padded with blanks to stand under each other; they keep that
// only in a fixed-pitch font. Result boxes are the ones of several lines without an icon.
void ShowResultLinesAligned(QMessageBox& box, int style) {
    if ((style & IconMask) != 0 || !box.text().contains(QLatin1Char('\n')))
        return;
    const auto labels = box.findChildren<QLabel*>();
    for (QLabel* label : labels)
        if (label->text() == box.text())
            label->setFont(EditorFont());
}

// A box is at least as wide as its title bar needs for the whole caption.
void MakeRoomForCaption(QMessageBox& box) {
    const int needed = CaptionWidth(box);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // QMessageBox sizes itself from its layout and ignores a minimum width set on it.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                   int style) {
    Box box(parent);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(IconOf(style));

    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (style & ButtonMask) {
    case OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        first = QMessageBox::Yes;
        break;
    case platform::MbYesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        first = QMessageBox::Yes;
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // The first button is the default, as on the old platform.
    box.setDefaultButton(first);
    ShowResultLinesAligned(box, style);
    MakeRoomForCaption(box);
    box.exec();

    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
        return platform::IdYes;
    case QMessageBox::No:
        return platform::IdNo;
    case QMessageBox::Cancel:
        return platform::IdCancel;
    case QMessageBox::Ok:
        return platform::IdOk;
    default:
        break;
    }
    // Closed without a button: the box's escape answer.
    return (style & ButtonMask) == platform::MbYesNo ? platform::IdNo
           : (style & ButtonMask) == platform::MbOk  ? platform::IdOk
                                                     : platform::IdCancel;
}

} // namespace finvista::qt
