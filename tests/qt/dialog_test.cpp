/*
 * Runs dialogs through the Qt backend and checks their layout, keyboard handling, input checks,
 * commands and whether their texts fit. A test hands WhenModal a callback and then calls RunModal,
 * which blocks; the callback works on the live Qt window and has to end the dialog so that
 * RunModal returns. Widgets are found by the control id that the backend stores on them as a
 * property, which ties them to the numbers of the dialog template. After RunModal the tests read
 * the result, the texts and the check marks from the platform dialog, not from Qt widgets.
 */
#include "platform/qt/qt_dialog.h"

#include "app/field_table.h"
#include "app/number_validator.h"
#include "platform/dialog.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "resources/resources.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTest>

namespace finvista::qt {
namespace {

using platform::ControlKind;

// Template 101 with a set-up chosen by the test.
class TestDialog : public platform::Dialog {
public:
    explicit TestDialog(platform::Backend& backend)
        : Dialog(backend, nullptr, resources::DialogTemplateById(101)) {}
    // Called on every RunModal, so a test can swap it between two runs. Left empty, the dialog
    // shows the template's own values; calling an empty std::function would throw, hence the test
    // in SetupWindow.
    std::function<void(TestDialog&)> setup;

protected:
    void SetupWindow() override {
        if (setup)
            setup(*this);
    }
};

// Searches all descendants, not just direct children. A widget without the property reads as 0, so
// 0 is no usable id here. Gives null when no widget has the id.
QWidget* Control(QWidget& dialog, int id) {
    for (QWidget* widget : dialog.findChildren<QWidget*>())
        if (widget->property(ControlIdProperty).toInt() == id)
            return widget;
    return nullptr;
}

// Null when the id is missing or belongs to something other than a line edit.
QLineEdit* Field(QWidget& dialog, int id) {
    return qobject_cast<QLineEdit*>(Control(dialog, id));
}

class DialogTest : public QtFixture {
protected:
    TestBackend backend;
    // Declared after the backend it is built with, so it is also destroyed before it.
    TestDialog dialog{backend};
};

TEST_F(DialogTest, ControlsStandWhereTheTemplateSaysWithTheirKinds) {
    const platform::DialogTemplate& dialogTemplate = resources::DialogTemplateById(101);
    WhenModal([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Effektivzins Darlehen");
        const QSize base = DialogBaseUnits(window.font());
        const int baseX = base.width();
        const int baseY = base.height();
        // A dialog unit is about a quarter of a character wide and an eighth of it high.
        const QFontMetrics metrics(window.font());
        EXPECT_GE(baseX, metrics.averageCharWidth());
        EXPECT_LE(baseX, 2 * metrics.averageCharWidth());
        EXPECT_EQ(baseY, metrics.height());
        // Converts dialog units to pixels: 50 units at a base of 8 and 4 units per base are 100
        // pixels. The division drops the fraction, 25 * 7 / 4 giving 43 and not 43.75, so one
        // pixel either way is accepted.
        auto near = [](int pixels, int units, int base, int per) {
            return std::abs(pixels - units * base / per) <= 1;
        };
        EXPECT_TRUE(near(window.width(), dialogTemplate.width, baseX, 4));
        EXPECT_TRUE(near(window.height(), dialogTemplate.height, baseY, 8));

        std::map<ControlKind, int> kinds;
        for (const auto& control : dialogTemplate.controls) {
            // Counted before controls with a negative id are skipped, because those have widgets
            // too and the totals below include them.
            ++kinds[control.kind];
            if (control.id < 0)
                continue;
            SCOPED_TRACE(control.id);
            QWidget* widget = Control(window, control.id);
            ASSERT_NE(widget, nullptr);
            switch (control.kind) {
            case ControlKind::Edit:
                EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr);
                break;
            case ControlKind::RadioButton:
                EXPECT_NE(qobject_cast<QRadioButton*>(widget), nullptr);
                break;
            case ControlKind::CheckBox:
                EXPECT_NE(qobject_cast<QCheckBox*>(widget), nullptr);
                break;
            case ControlKind::PushButton:
            case ControlKind::DefaultButton: {
                auto* button = qobject_cast<QPushButton*>(widget);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->isDefault(), control.kind == ControlKind::DefaultButton);
                break;
            }
            default:
                break;
            }
            // Mapped to the window because a widget's own position is relative to its parent,
            // which need not be the window.
            const QPoint place = widget->mapTo(&window, QPoint(0, 0));
            EXPECT_TRUE(near(place.x(), control.x, baseX, 4)) << place.x();
            EXPECT_TRUE(near(place.y(), control.y, baseY, 8)) << place.y();
            EXPECT_TRUE(near(widget->width(), control.width, baseX, 4));
            EXPECT_TRUE(near(widget->height(), control.height, baseY, 8));
        }
        // The totals show that no control lacks its widget and that no extra one of these classes
        // exists. A kind the template doesn't use reads as 0 from the map.
        EXPECT_EQ(window.findChildren<QLineEdit*>().size(), kinds[ControlKind::Edit]);
        EXPECT_EQ(window.findChildren<QRadioButton*>().size(), kinds[ControlKind::RadioButton]);
        EXPECT_EQ(window.findChildren<QGroupBox*>().size(), kinds[ControlKind::GroupBox]);
        EXPECT_EQ(window.findChildren<QLabel*>().size(), kinds[ControlKind::Static]);
        // Both button kinds become QPushButton, so their counts are added.
        EXPECT_EQ(window.findChildren<QPushButton*>().size(),
                  kinds[ControlKind::PushButton] + kinds[ControlKind::DefaultButton]);

        // The two period groups, each four buttons from its first one on.
        auto* interest = qobject_cast<QRadioButton*>(Control(window, 104));
        auto* payment = qobject_cast<QRadioButton*>(Control(window, 110));
        // Without this, buttons that had no group at all would pass the comparisons in the two
        // loops, as null equals null.
        ASSERT_NE(interest->group(), nullptr);
        EXPECT_NE(interest->group(), payment->group());
        for (int id = 105; id <= 107; ++id)
            EXPECT_EQ(qobject_cast<QRadioButton*>(Control(window, id))->group(), interest->group());
        for (int id = 111; id <= 113; ++id)
            EXPECT_EQ(qobject_cast<QRadioButton*>(Control(window, id))->group(), payment->group());

        // A label's mnemonic leads to its field; umlauts arrive intact.
        int umlautLabels = 0;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == QString::fromUtf8("&Rückzahlung in DM")) {
                EXPECT_EQ(label->buddy(), Control(window, 102));
                ++umlautLabels;
            }
        }
        // Proves that the label was found, and so that its buddy was checked in the loop.
        EXPECT_EQ(umlautLabels, 1);

        // Tab goes through the fields and buttons in the template's order, and into each radio
        // group on its checked button, here the first.
        std::vector<int> order;
        QWidget* widget = Control(window, 101);
        // The focus chain is a ring, so the walk ends when it is back at 101. The test stands at
        // the end of the loop because the walk starts on that same widget.
        do {
            // Widgets without a control id are left out. The unchecked radio buttons 105 to 107
            // and 111 to 113 are missing from the wanted order, so they must have a focus policy
            // other than StrongFocus.
            if (widget->focusPolicy() == Qt::StrongFocus &&
                widget->property(ControlIdProperty).isValid())
                order.push_back(widget->property(ControlIdProperty).toInt());
            widget = widget->nextInFocusChain();
        } while (widget != Control(window, 101));
        const std::vector<int> wanted = {101, 102, 103, 104, 108, 109, 110, 114, 1, 120, 2, 121};
        EXPECT_EQ(order, wanted);
        // RunModal returns only once the dialog has ended, so the callback finishes with Escape.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
}

TEST_F(DialogTest, TabLandsOnTheCheckedRadioButtonAndArrowsMoveWithinTheGroup) {
    // Template 101: field 103, then the interest periods 104 to 107, then field 108.
    dialog.setup = [](TestDialog& d) { d.SetCheck(106, true); };
    WhenModal([&](QWidget& window) {
        // Field 103 comes right before the group, so a single Tab enters it.
        Control(window, 103)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control(window, 106));
        // A Space on the checked button changes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(dialog.IsChecked(106));
        // The next Tab leaves the group.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Control(window, 108));
        // Going backwards also enters the group on its checked button 106, not on 107, the one
        // nearest to field 108.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), Control(window, 106));
        // An arrow moves to the neighbour and checks it; Tab then enters the group there.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(QApplication::focusWidget(), Control(window, 107));
        EXPECT_TRUE(dialog.IsChecked(107));
        EXPECT_FALSE(dialog.IsChecked(106));
        Control(window, 103)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The way into the group has moved from 106 to 107 along with the check mark.
        EXPECT_EQ(QApplication::focusWidget(), Control(window, 107));
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    dialog.RunModal();
}

TEST_F(DialogTest, F1SendsTheCommandOfTheHilfeButton) {
    std::vector<int> commands;
    dialog.SetCommandHandler(121, [&] { commands.push_back(121); });
    WhenModal([&](QWidget& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(window.isVisible()); // help leaves the dialog open
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
    // One F1 gives exactly one command, with the same handler a click on the button would run.
    EXPECT_EQ(commands, std::vector<int>{121});
}

// Gives the backend a main window whose status bar the tests can read. Its handlers are empty
// because no test here sends it a command.
class RefusalFrame : public platform::FrameWindow {
public:
    explicit RefusalFrame(platform::Backend& backend) : FrameWindow(backend, "Finvista") {}
    void OnCommand(int) override {}
    void OnMenuHelpKey() override {}
    void OnCloseRequest() override {}
};

class DialogRefusalTest : public QtFixture {
protected:
    TestBackend backend;
    RefusalFrame frame{backend}; // the first frame is the main window, with the status bar
    TestDialog dialog{backend};
};

TEST_F(DialogRefusalTest, ARefusedKeystrokeFlashesTheFieldAndTheStatusBarSaysWhy) {
    frame.Show();
    dialog.setup = [](TestDialog& d) { AttachNumberField(d, 101, FieldKind::Amount, 12); };
    WhenModal([&](QWidget& window) {
        QLineEdit* field = Field(window, 101);
        // Removes the text the template puts in, so that only the typed characters count.
        field->clear();
        // Taken before typing, as the reference for both the flash and its end.
        const QColor normal = field->palette().color(QPalette::Base);
        QTest::keyClicks(field, "100.000");
        EXPECT_EQ(field->text(), "100.00"); // the check itself is unchanged
        // The backend notes the control's id once for each refused key. Of the seven characters
        // only the last zero, a third decimal, is refused.
        EXPECT_EQ(backend.beeps, std::vector<int>{101});
        EXPECT_NE(field->palette().color(QPalette::Base), normal);
        // The hint appears in the main window's status bar, so it is looked up through the frame
        // and not in the dialog.
        auto* main = qobject_cast<QMainWindow*>(backend.WidgetOf(&frame));
        EXPECT_EQ(
            main->statusBar()->currentMessage(),
            QString::fromUtf8("Höchstens 2 Nachkommastellen – Tausenderpunkte bitte weglassen"));
        // The flash passes.
        QTRY_COMPARE_WITH_TIMEOUT(field->palette().color(QPalette::Base), normal, 2000);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    dialog.RunModal();
    // The reason goes with the dialog.
    auto* main = qobject_cast<QMainWindow*>(backend.WidgetOf(&frame));
    EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty())
        << main->statusBar()->currentMessage().toStdString();
}

TEST_F(DialogRefusalTest, AltWithALetterThatIsNoMnemonicIsNoTypingAndShowsNoHint) {
    frame.Show();
    dialog.setup = [](TestDialog& d) { AttachNumberField(d, 101, FieldKind::Amount, 12); };
    WhenModal([&](QWidget& window) {
        QLineEdit* field = Field(window, 101);
        field->setFocus();
        // Set by the program and not typed, so it adds no beep of its own.
        field->setText("12");
        QTest::keyClick(field, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_Z, Qt::AltModifier);
        EXPECT_EQ(field->text(), "12");
        // A key that counted as typing and was refused would have left a beep here and a hint in
        // the status bar.
        EXPECT_TRUE(backend.beeps.empty());
        auto* main = qobject_cast<QMainWindow*>(backend.WidgetOf(&frame));
        EXPECT_TRUE(main->statusBar()->currentMessage().isEmpty());
        // Typing goes on as before.
        QTest::keyClicks(field, "3x");
        EXPECT_EQ(field->text(), "123");
        // Only the x is refused; the 3 goes in after "12".
        EXPECT_EQ(backend.beeps, std::vector<int>{101});
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    dialog.RunModal();
}

TEST_F(DialogTest, TypedTextPassesTheInputCheckWhichMayRewriteIt) {
    const NumberValidator rate = NumberValidator::Rate();
    dialog.setup = [&](TestDialog& d) {
        // Longer than anything typed here, so each refusal below comes from the check and not from
        // the limit.
        d.SetTextLimit(103, 20);
        // The check receives the text by reference: it returns whether the text is accepted and
        // may change it first. That is how "1,5" ends up as "1.5". The validator is captured by
        // value, so the stored check has its own copy.
        d.SetInputCheck(103, [rate](std::string& text) { return rate.Check(text); });
    };
    WhenModal([&](QWidget& window) {
        QLineEdit* field = Field(window, 103);
        field->setFocus();
        // The first key then replaces the template's text instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, "1,5");
        EXPECT_EQ(field->text(), "1.5");
        QTest::keyClicks(field, "x,"); // a letter, then a second point: both refused
        EXPECT_EQ(field->text(), "1.5");
        QTest::keyClicks(field, "25");
        EXPECT_EQ(field->text(), "1.525");
        QTest::keyClicks(field, "9"); // a fourth decimal
        EXPECT_EQ(field->text(), "1.525");
        QTest::keyClick(field, Qt::Key_Return); // runs the default button "Ergebnis" (1)
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdOk);
    EXPECT_EQ(dialog.Text(103), "1.525");
    // One beep each for the x, the second comma and the 9. The comma that was turned into a point
    // counts as accepted.
    EXPECT_EQ(backend.beeps, (std::vector<int>{103, 103, 103}));
}

TEST_F(DialogTest, TextLimitCountsTheTerminator) {
    // A limit of 18 leaves room for 17 characters, so the last three of the twenty typed digits
    // are dropped.
    dialog.setup = [](TestDialog& d) { d.SetTextLimit(101, 18); };
    WhenModal([&](QWidget& window) {
        QLineEdit* field = Field(window, 101);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, "12345678901234567890");
        EXPECT_EQ(field->text(), "12345678901234567");
        window.close();
    });
    dialog.RunModal();
    // The text can still be read from the dialog after its window has closed.
    EXPECT_EQ(dialog.Text(101).size(), 17u);
}

TEST_F(DialogTest, ButtonsEscapeAndCloseBoxSendTheirCommands) {
    std::vector<int> commands;
    dialog.SetCommandHandler(120, [&] { commands.push_back(120); });
    // A handler for 2 takes the place of the plain cancel, so it has to end the dialog itself;
    // without EndDialog, Escape would leave it open. The handler for 120 leaves it open on
    // purpose.
    dialog.SetCommandHandler(2, [&] {
        commands.push_back(2);
        dialog.EndDialog(platform::IdCancel);
    });

    WhenModal([&](QWidget& window) {
        qobject_cast<QPushButton*>(Control(window, 120))->click(); // the dialog stays open
        EXPECT_TRUE(window.isVisible());
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
    EXPECT_EQ(commands, (std::vector<int>{120, 2}));

    WhenModal([](QWidget& window) { window.close(); });
    EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
    // The handlers stay registered from run to run and the list keeps growing: the close box adds
    // a second 2, just as Escape added the first.
    EXPECT_EQ(commands, (std::vector<int>{120, 2, 2}));

    // With the focus on a push button, Enter runs that button.
    WhenModal([&](QWidget& window) {
        auto* print = qobject_cast<QPushButton*>(Control(window, 120));
        print->setFocus();
        QTest::keyClick(print, Qt::Key_Return);
        Field(window, 101)->setFocus();
        // In a text field Enter runs the default button, 1. It has no handler here, so the dialog
        // ends with IdOk and the list gains only the 120 from the key before.
        QTest::keyClick(Field(window, 101), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdOk);
    EXPECT_EQ(commands, (std::vector<int>{120, 2, 2, 120}));
}

TEST_F(DialogTest, EveryRunStartsFromTheTemplateAndKeepsItsStateAfterwards) {
    dialog.setup = [](TestDialog& d) {
        d.SetText(101, "77");
        d.SetCheck(105, true);
    };
    WhenModal([](QWidget& window) {
        EXPECT_EQ(Field(window, 101)->text(), "77");
        // Checking 107 takes the mark from 105, which the set-up had checked; both belong to the
        // same group.
        qobject_cast<QRadioButton*>(Control(window, 107))->click();
        qobject_cast<QPushButton*>(Control(window, 1))->click();
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdOk);
    EXPECT_EQ(dialog.Text(101), "77");
    EXPECT_FALSE(dialog.IsChecked(105));
    EXPECT_TRUE(dialog.IsChecked(107));

    dialog.setup = [](TestDialog& d) {
        // The text "77" and the check on 107 from the first run are gone before the set-up is
        // called; 95 is the template's own text.
        EXPECT_EQ(d.Text(101), "95");
        EXPECT_FALSE(d.IsChecked(107));
        // The program may leave a whole group unchecked.
        d.SetCheck(110, true);
        // Qt's exclusive button groups ignore setChecked(false) on their checked button, so
        // clearing it takes more than passing the call on.
        d.SetCheck(110, false);
        EXPECT_FALSE(d.IsChecked(110));
        // No callback is queued for this run, because there is never a window to act on. RunModal
        // still returns the value given here.
        d.EndDialog(platform::IdOk); // ends before the dialog shows
    };
    EXPECT_EQ(dialog.RunModal(), platform::IdOk);
}

// Any template, shown as it stands.
class PlainDialog : public platform::Dialog {
public:
    PlainDialog(platform::Backend& backend, const platform::DialogTemplate& dialogTemplate)
        : Dialog(backend, nullptr, dialogTemplate) {}
};

// What of a control's text its place cuts off; empty when everything shows.
std::string Clipped(QWidget& widget) {
    // Measures the text in the widget's own font and compares it with the room the widget has.
    // Each kind needs its own measure, as below; kinds without one, such as edit fields, count as
    // showing everything.
    const QFontMetrics metrics(widget.font());
    const QRect place = widget.rect();
    // Gives an empty string when both width and height fit, otherwise a message such as "Name
    // needs 60x16, has 48x16".
    auto cut = [](const QString& text, QSize needed, QSize room) {
        if (needed.width() <= room.width() && needed.height() <= room.height())
            return std::string();
        return text.toStdString() + " needs " + std::to_string(needed.width()) + "x" +
               std::to_string(needed.height()) + ", has " + std::to_string(room.width()) + "x" +
               std::to_string(room.height());
    };
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        // The text wraps at the label's width, and 10000 leaves the height practically open. Too
        // many lines then show up as excess height, and a single word wider than the label as
        // excess width. The mnemonic flag keeps the & from being measured.
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, place.width(), 10000),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic, label->text());
        return cut(label->text(), needed.size(), place.size());
    }
    if (auto* box = qobject_cast<QGroupBox*>(&widget)) {
        // The & marks the mnemonic and is not drawn, so it is removed before measuring; 8 pixels
        // are added for the space around the title.
        const QSize needed(metrics.horizontalAdvance(QString(box->title()).remove('&')) + 8,
                           metrics.height());
        return cut(box->title(), needed, place.size());
    }
    if (qobject_cast<QCheckBox*>(&widget) || qobject_cast<QRadioButton*>(&widget)) {
        auto* button = qobject_cast<QAbstractButton*>(&widget);
        // The size hint's width includes the round or square indicator beside the text. For the
        // height only the line of text counts.
        return cut(button->text(), QSize(button->sizeHint().width(), metrics.height()),
                   place.size());
    }
    if (auto* button = qobject_cast<QPushButton*>(&widget)) {
        const QSize needed(metrics.horizontalAdvance(QString(button->text()).remove('&')) + 4,
                           metrics.height());
        return cut(button->text(), needed, place.size());
    }
    return {};
}

using TemplateTest = QtFixture;

TEST_F(TemplateTest, EveryTemplateShowsItsTextsWhole) {
    TestBackend backend;
    for (const platform::DialogTemplate& dialogTemplate : resources::DialogTemplates()) {
        SCOPED_TRACE(dialogTemplate.id);
        PlainDialog dialog(backend, dialogTemplate);
        // Set inside the callback. If the window never appeared, none of the checks in there would
        // run, and this flag is what makes the test fail.
        bool shown = false;
        WhenModal([&](QWidget& window) {
            shown = true;
            // The whole caption fits the title bar beside its three buttons ("Sondertilgungen
            // für Tilgungsplan").
            QFont bold = window.font();
            bold.setBold(true);
            const int buttons = 3 * window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
            // With a title bar 24 pixels high and a caption 200 wide in bold, the window must be
            // at least 272 pixels wide.
            EXPECT_GE(window.width(),
                      QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + buttons)
                << window.windowTitle().toStdString();
            for (QWidget* widget : window.findChildren<QWidget*>()) {
                // Asks whether the widget would show along with its window, so that controls
                // hidden on their own are passed over.
                if (!widget->isVisibleTo(&window))
                    continue;
                const std::string clipped = Clipped(*widget);
                // Compared with an empty string instead of tested for emptiness, so that a failure
                // prints the text and both sizes.
                EXPECT_EQ(clipped, "");
            }
            window.close();
        });
        dialog.RunModal();
        EXPECT_TRUE(shown);
    }
}

TEST_F(TemplateTest, GroupBoxTitleStandsOnItsFrameLine) {
    TestBackend backend;
    PlainDialog dialog(backend, resources::DialogTemplateById(206));
    bool shown = false;
    WhenModal([&](QWidget& window) {
        auto boxes = window.findChildren<QGroupBox*>();
        // The next line takes the first box, so there must be one; being the only one, it is
        // surely the box meant.
        ASSERT_EQ(boxes.size(), 1);
        QGroupBox& box = *boxes[0];
        shown = true;
        // The box is drawn into an image, since its frame line can be found only in the pixels and
        // not through a widget property.
        const QImage image = box.grab().toImage();
        const QRgb background = window.palette().window().color().rgb();
        const int half = box.fontMetrics().height() / 2;
        // Right of the title the frame's top line is the first thing drawn, half a character
        // height down; the title's letters reach above it.
        auto firstDrawnRow = [&](int left, int right) {
            // Goes row by row from the top, so the first pixel that differs from the background
            // gives the topmost drawn row between left and right. When nothing is drawn there the
            // result is -1, which fails the lower bound for frameTop.
            for (int y = 0; y < image.height(); ++y)
                for (int x = left; x < right; ++x)
                    if (image.pixel(x, y) != background)
                        return y;
            return -1;
        };
        // The extra 20 pixels carry the scan past the end of the title, so that no letter is taken
        // for the frame.
        const int titleWidth = box.fontMetrics().horizontalAdvance(box.title()) + 20;
        const int frameTop = firstDrawnRow(titleWidth, image.width() - 4);
        // A few rows of play for rounding and style: at a font height of 16, half is 8 and rows 6
        // to 9 are accepted.
        EXPECT_GE(frameTop, half - 2);
        EXPECT_LE(frameTop, half + 1);
        // Starts 4 pixels in, so that the frame's left edge stays out of the measurement.
        EXPECT_LT(firstDrawnRow(4, titleWidth), frameTop);
        window.close();
    });
    dialog.RunModal();
    EXPECT_TRUE(shown);
}

} // namespace
} // namespace finvista::qt
