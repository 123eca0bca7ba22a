#include "platform/qt/qt_message_box.h"

#include "platform/message_box.h"

#include <QMessageBox>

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

} // namespace

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                   int style) {
    QMessageBox box(parent);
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
