#include "platform/qt/qt_help_window.h"

#include "platform/help_service.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace finvista::qt {
namespace {

class HelpWindowTest : public QtFixture {
protected:
    static QString Page(const HelpWindow& help) {
        return help.Browser() ? help.Browser()->document()->toPlainText() : QString();
    }
};

TEST_F(HelpWindowTest, ShowsTheTopicOfAContextNumberAndTheIndexAndFollowsLinks) {
    HelpWindow help;
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 101);
    ASSERT_NE(help.Browser(), nullptr);
    EXPECT_TRUE(help.Browser()->isVisible());
    EXPECT_TRUE(Page(help).startsWith("Effektivzins Darlehen")) << Page(help).toStdString();

    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
    EXPECT_TRUE(Page(help).startsWith("Hilfeindex")) << Page(help).toStdString();
    EXPECT_TRUE(Page(help).contains("Tilgungsplan"));

    // A link of the page opens its topic in the same window.
    emit help.Browser()->anchorClicked(QUrl("topic:205"));
    EXPECT_TRUE(Page(help).startsWith("Sparplan")) << Page(help).toStdString();

    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpQuit, 0);
    EXPECT_FALSE(help.Browser()->isVisible());
}

TEST_F(HelpWindowTest, MissingHelpFileIsSaidInGerman) {
    HelpWindow help([](const std::string&) { return std::filesystem::path(); });
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 101);
    ASSERT_NE(help.Browser(), nullptr);
    EXPECT_TRUE(help.Browser()->isVisible());
    EXPECT_TRUE(Page(help).contains("FINVW.HLP wurde nicht gefunden")) << Page(help).toStdString();
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
    EXPECT_TRUE(Page(help).contains("FINVW.HLP wurde nicht gefunden"));
}

TEST_F(HelpWindowTest, QuitBeforeAnyHelpOpensNothing) {
    HelpWindow help;
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpQuit, 0);
    EXPECT_EQ(help.Browser(), nullptr);
}

} // namespace
} // namespace finvista::qt
