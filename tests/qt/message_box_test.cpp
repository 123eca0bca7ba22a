#include "platform/qt/qt_message_box.h"

#include "platform/message_box.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace finvista::qt {
namespace {

struct BoxCase {
    const char* name;
    int style;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press; // NoButton: Escape
    int result;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class MessageBoxTest : public QtFixture, public testing::WithParamInterface<BoxCase> {
protected:
    TestBackend backend;
};

TEST_P(MessageBoxTest, ShowsIconButtonsAndCaptionOfTheStyle) {
    const BoxCase& c = GetParam();
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Eingabefehler");
        EXPECT_EQ(box->text(), QString::fromUtf8(" Zinssatz fehlt \nBitte prüfen "));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        if (c.press == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(c.press)->click();
    });
    EXPECT_EQ(backend.ShowMessageBox(nullptr, " Zinssatz fehlt \nBitte prüfen ", "Eingabefehler",
                                     c.style, false),
              c.result);
}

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
    QWidget owner;
    owner.show();
    WhenModal([&](QWidget& window) {
        auto* box = qobject_cast<QMessageBox*>(&window);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Yes));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(ShowMessageBox(&owner, "Probedruck?", "Druckertest", platform::MbYesNoQuestion),
              platform::IdYes);
}

} // namespace
} // namespace finvista::qt
