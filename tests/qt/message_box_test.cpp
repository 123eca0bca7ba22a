/*
 * Opens real message boxes and checks their look and the number they return for each answer.
 * Showing a box blocks until it is answered, so each test first hands WhenModal a callback and
 * then makes the call. The callback receives the open window, examines it and answers it with a
 * click or a key, after which the call returns and its result can be compared. The table-driven
 * tests go through the backend's method, the others through the free ShowMessageBox function.
 */
#include "platform/qt/qt_message_box.h"

#include "platform/message_box.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractButton>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace finvista::qt {
namespace {

// One row of the table: the style goes in, icon and buttons are what the box must show, press is
// how the callback answers it, and result is what the call must then return.
struct BoxCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press; // NoButton: Escape
    int result;
};

// GoogleTest finds this function by the argument's type. Without it a failure would show the
// struct as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxTest : public QtFixture, public testing::WithParamInterface<BoxCase> {
protected:
    TestBackend backend;
};

TEST_P(MessageBoxTest, ShowsIconButtonsAndCaptionOfTheStyle) {
    const BoxCase& c = GetParam();
    // Capturing by reference is sound because the callback runs while ShowMessageBox below is
    // still waiting, with the locals of the test alive.
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Eingabefehler");
        // The blanks at both ends and the line break must arrive unchanged, and the umlaut shows
        // that the std::string is read as UTF-8.
        EXPECT_EQ(box->text(), QString::fromUtf8(" Zinssatz fehlt \nBitte prüfen "));
        EXPECT_EQ(box->icon(), c.icon);
        // Compares the whole set, so a surplus button fails as well as a missing one.
        EXPECT_EQ(box->standardButtons(), c.buttons);
        // Escape must give an answer even without a Cancel button: the Question row expects IdOk
        // from its single button, YesNoEscapeIsNo expects IdNo.
        if (c.press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(c.press)->click();
    });
    EXPECT_EQ(backend.ShowMessageBox(nullptr, " Zinssatz fehlt \nBitte prüfen ", "Eingabefehler",
                                     c.style, false),
              c.result);
}

// An icon style by itself brings a lone Ok button. The three rows with MbYesNoQuestion differ in
// the answer alone: Yes gives IdYes, No and Escape both give IdNo.
INSTANTIATE_TEST_SUITE_P(
    Styles, MessageBoxTest,
    testing::Values(BoxCase{"OkWithoutIcon", platform::MbOk, QMessageBox::NoIcon, QMessageBox::Ok,
                            QMessageBox::Ok, platform::IdOk},
                    BoxCase{"Stop", platform::MbIconStop, QMessageBox::Critical, QMessageBox::Ok,
                            QMessageBox::Ok, platform::IdOk},
                    BoxCase{"Question", platform::MbIconQuestion, QMessageBox::Question,
                            QMessageBox::Ok, QMessageBox::NoButton, platform::IdOk},
                    BoxCase{"YesNoAnsweredYes", platform::MbYesNoQuestion, QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, platform::IdYes},
                    BoxCase{"YesNoAnsweredNo", platform::MbYesNoQuestion, QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, platform::IdNo},
                    BoxCase{"YesNoEscapeIsNo", platform::MbYesNoQuestion, QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
                            platform::IdNo},
                    BoxCase{"Exclamation", platform::MbIconExclamation, QMessageBox::Warning,
                            QMessageBox::Ok, QMessageBox::Ok, platform::IdOk},
                    BoxCase{"Information", platform::MbIconInformation, QMessageBox::Information,
                            QMessageBox::Ok, QMessageBox::Ok, platform::IdOk}),
    [](const auto& info) { return std::string(info.param.name); });

using MessageBoxOwnerTest = QtFixture;

TEST_F(MessageBoxOwnerTest, BoxStandsOverItsOwnerAndYesIsTheDefault) {
    // Lives on the stack and outlives the box, since ShowMessageBox returns before the test ends.
    QWidget owner;
    owner.show();
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Yes));
        // Return is pressed without choosing a button first, so the IdYes below comes from the
        // default button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ShowMessageBox(&owner, "Probedruck?", "Druckertest", platform::MbYesNoQuestion),
              platform::IdYes);
}

// The backend installs Qt's German texts.
class MessageBoxLookTest : public QtFixture {
protected:
    // The tests do not use it by name. Constructing it before the test body is what counts, as the
    // boxes are opened by the free function.
    TestBackend backend;
};

TEST_F(MessageBoxLookTest, QuestionBoxAsksJaOrNein) {
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        // A button's text may hold "&" for its mnemonic. It is removed from the returned copy, so
        // the button itself stays as it is.
        EXPECT_EQ(box->button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), "Ja");
        EXPECT_EQ(box->button(QMessageBox::No)->text().remove(QLatin1Char('&')), "Nein");
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(
        ShowMessageBox(nullptr, "Druck in Ordnung?", "Druckertest", platform::MbYesNoQuestion),
        platform::IdNo);
}

TEST_F(MessageBoxLookTest, BoxIsAtLeastAsWideAsItsCaption) {
    // Short texts under long captions, as the results of the loan calculators have them.
    const char* captions[] = {"Ergebnis Bauspardarlehen", "Zinsrückvergütung Ratenkredit",
                              "Sondertilgungen für Tilgungsplan"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        // Set anew in each round, because every box needs its own callback to examine and answer
        // it.
        WhenModal([&](QWidget& window) {
            // Measured in bold, which usually runs wider than the regular font, so the box also
            // has room for a caption drawn in bold.
            QFont bold = window.font();
            bold.setBold(true);
            EXPECT_GE(window.width(),
                      QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(caption)));
            QTest::keyClick(&window, Qt::Key_Return);
        });
        ShowMessageBox(nullptr, "ok", caption, platform::MbOk);
    }
}

TEST_F(MessageBoxLookTest, ResultLinesStandInTheFixedPitchFontAndCtrlCCopiesThem) {
    // Both labels are padded to 22 characters (17 + 5 and 19 + 3), so the amounts stand under each
    // other if all characters have the same width.
    const QString text = QString::fromUtf8("Auszahlung in DM:     2000.00\n"
                                           "Gesamtbetrag in DM:   2240.00");
    // Emptied first, so that the text found later can come from nothing but the Ctrl+C below.
    QApplication::clipboard()->clear();
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        // Stays false when no label carries the text, so the check also fails if the box shows it
        // some other way.
        bool fixed = false;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->text() == text)
                fixed = QFontInfo(label->font()).fixedPitch();
        EXPECT_TRUE(fixed);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        EXPECT_TRUE(box->isVisible()); // copying does not answer the box
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ShowMessageBox(nullptr, text.toStdString(), "Ergebnis Ratenkredit", platform::MbOk),
              platform::IdOk);

    // A question keeps the dialog font.
    WhenModal([&](QWidget& window) {
        for (QLabel* label : window.findChildren<QLabel*>())
            if (label->text().startsWith("Soll")) {
                // This text has a line break too, so having several lines is not enough to get the
                // fixed-pitch font.
                EXPECT_FALSE(QFontInfo(label->font()).fixedPitch());
            }
        // Escape ends the box. Its answer is not compared here, as the table above covers it.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    ShowMessageBox(nullptr, "Soll das Editorfenster\ngelöscht werden?", "Abfrage",
                   platform::MbYesNoQuestion);
}

} // namespace
} // namespace finvista::qt
