#include "platform/qt/qt_help_window.h"

#include "platform/help_service.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include "platform/dialog.h"
#include "platform/edit_control.h"
#include "platform/frame_window.h"
#include "platform/message_box.h"
#include "resources/resources.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolBar>
#include <QUrl>

namespace finvista::qt {
namespace {

class HelpWindowTest : public QtFixture {
protected:
    // Gives an empty string while there is no browser, so a viewer that never opened fails the
    // text comparison instead of crashing on a null pointer.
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
    // The signal is emitted directly and no events are processed in between, so the new page has
    // to be in place when the emit returns.
    EXPECT_TRUE(Page(help).startsWith("Sparplan")) << Page(help).toStdString();

    // Quit hides the viewer but keeps the browser object, which the next line still dereferences.
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpQuit, 0);
    EXPECT_FALSE(help.Browser()->isVisible());
}

TEST_F(HelpWindowTest, MissingHelpFileIsSaidInGerman) {
    // The locator answers every file name with an empty path, the case of a help file that cannot
    // be found.
    HelpWindow help([](const std::string&) { return std::filesystem::path(); });
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 101);
    ASSERT_NE(help.Browser(), nullptr);
    EXPECT_TRUE(help.Browser()->isVisible());
    EXPECT_TRUE(Page(help).contains("FINVW.HLP wurde nicht gefunden")) << Page(help).toStdString();
    // A second request on the open viewer must report the missing file again, for the index as
    // well as for a topic.
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
    EXPECT_TRUE(Page(help).contains("FINVW.HLP wurde nicht gefunden"));
}

TEST_F(HelpWindowTest, QuitBeforeAnyHelpOpensNothing) {
    HelpWindow help;
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpQuit, 0);
    EXPECT_EQ(help.Browser(), nullptr);
}

// Commands, the help key and close requests do nothing here, so what the test observes comes from
// the dialog and the viewer.
class Frame : public platform::FrameWindow {
public:
    explicit Frame(platform::Backend& backend) : FrameWindow(backend, "Finvista") {}
    void OnCommand(int) override {}
    void OnMenuHelpKey() override {}
    void OnCloseRequest() override {}
};

// The loan dialog over the main window, its Hilfe button asking for its topic.
class HelpDialog : public platform::Dialog {
public:
    HelpDialog(platform::Backend& backend, platform::Window& parent)
        : Dialog(backend, &parent, resources::DialogTemplateById(101)) {
        // The service is taken from the backend, so the viewer opened here is the same object the
        // test reaches through backend.Help().
        SetCommandHandler(121, [this] {
            GetBackend().Help().WinHelp(this, "FINVW.HLP", platform::HelpContext, 101);
        });
    }
};

// Needs a viewer that has already been opened, because the tool bar is dereferenced unchecked. The
// text must match exactly; without a match the result is null.
QAction* Tool(const HelpWindow& help, const QString& text) {
    for (QAction* action : help.Window()->findChild<QToolBar*>()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

using HelpOverDialogTest = QtFixture;

TEST_F(HelpOverDialogTest, HelpFromAModalDialogTakesKeysScrollsAndClosesWhileTheDialogStays) {
    TestBackend backend;
    Frame frame(backend);
    frame.Show();
    HelpDialog dialog(backend, frame);
    // Has to be registered before RunModal, which returns only once the dialog has closed; the
    // checks run while it is modal.
    WhenModal([&](QWidget& window) {
        QTest::keyClick(&window, Qt::Key_F1);
        // The cast is unchecked and holds only as long as the backend's help service is a
        // HelpWindow.
        auto& help = static_cast<HelpWindow&>(backend.Help());
        QMainWindow* viewer = help.Window();
        ASSERT_NE(viewer, nullptr);
        // A small window makes the page longer than the view; otherwise the scroll bar would have
        // no range and Page Down could not move it.
        viewer->resize(320, 200);
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
        EXPECT_EQ(QApplication::activeWindow(), viewer);
        // The keys go through the window system, which holds back what a modal window blocks.
        QScrollBar* bar = help.Browser()->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0);
        QTest::keyClick(viewer->windowHandle(), Qt::Key_PageDown);
        EXPECT_GT(bar->value(), 0);
        // Escape closes the help, and only the help.
        QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(viewer->isVisible());
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        // The dialog stays modal for the main window: its editor takes no key.
        const std::string before = frame.Editor().Text();
        QTest::keyClick(backend.WidgetOf(&frame)->windowHandle(), Qt::Key_A);
        EXPECT_EQ(frame.Editor().Text(), before);
        // Ends the dialog, so that RunModal returns with the cancel result.
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.RunModal(), platform::IdCancel);
}

TEST_F(HelpWindowTest, ZurueckVorAndIndexWalkTheTopicsSeen) {
    HelpWindow help;
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 101);
    QAction* back = Tool(help, "Zurück");
    QAction* forward = Tool(help, "Vor");
    QAction* index = Tool(help, "Index");
    ASSERT_TRUE(back && forward && index);
    EXPECT_FALSE(back->isEnabled());
    emit help.Browser()->anchorClicked(QUrl("topic:205"));
    ASSERT_TRUE(Page(help).startsWith("Sparplan"));
    back->trigger();
    EXPECT_TRUE(Page(help).startsWith("Effektivzins Darlehen")) << Page(help).toStdString();
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_TRUE(Page(help).startsWith("Sparplan"));
    EXPECT_FALSE(forward->isEnabled());
    // The index joins the history like a topic: after 101 and 205 it is the third entry, so going
    // back lands on 205.
    index->trigger();
    EXPECT_TRUE(Page(help).startsWith("Hilfeindex"));
    back->trigger();
    EXPECT_TRUE(Page(help).startsWith("Sparplan"));
}

TEST_F(HelpWindowTest, EscapeAndCtrlWCloseIt) {
    HelpWindow help;
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence("Ctrl+W")}) {
        SCOPED_TRACE(keys.toString().toStdString());
        // The second round reopens the viewer that Escape has just closed, so closing must leave
        // it usable.
        help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
        ASSERT_TRUE(QTest::qWaitForWindowActive(help.Window()));
        QTest::keySequence(help.Window()->windowHandle(), keys);
        EXPECT_FALSE(help.Window()->isVisible());
    }
}

TEST_F(HelpWindowTest, OpensBesideTheMainWindow) {
    QWidget main;
    main.setGeometry(10, 10, 200, 150);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    HelpWindow help;
    help.SetNeighbour([&](platform::Window*) { return &main; });
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
    EXPECT_FALSE(help.Window()->frameGeometry().intersects(main.frameGeometry()))
        << help.Window()->frameGeometry().x();
}

// The calculator dialog over the main window, and the letterhead dialog, on the screens of a
// desk: the viewer never covers the dialog where the screen leaves room beside it, and never
// reaches beyond the screen's available area.
TEST(HelpWindowGeometryTest, BesideTheDialogWithinTheScreen) {
    struct Case {
        const char* name;
        QRect available;
        QRect dialog;
        bool roomBeside; // whether the screen leaves room for the viewer beside the dialog
    };
    const QSize preferred(560, 520);
    const Case cases[] = {
        // 1280 × 900 with a panel: a calculator dialog in the middle, one at the right edge
        // and the letterhead dialog at the left edge.
        {"Desk1280Middle", QRect(0, 0, 1280, 870), QRect(410, 270, 460, 330), true},
        {"Desk1280RightEdge", QRect(0, 0, 1280, 870), QRect(800, 100, 470, 360), true},
        {"Desk1280LeftEdge", QRect(0, 0, 1280, 870), QRect(0, 100, 500, 400), true},
        // 1024 × 768 at a scale of 1.5: 683 × 512 logical pixels, less a panel.
        {"Scaled1024", QRect(0, 0, 683, 488), QRect(110, 80, 460, 330), false},
        {"Scaled1024Small", QRect(0, 0, 683, 488), QRect(0, 0, 300, 200), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect place = HelpWindowGeometry(c.dialog, c.available, preferred);
        EXPECT_TRUE(c.available.contains(place))
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
        EXPECT_EQ(!place.intersects(c.dialog), c.roomBeside);
        EXPECT_GE(place.width(), 300);
        EXPECT_GE(place.height(), 240);
        if (!c.roomBeside) {
            // Covering as little as the screen allows: at the edge with the most room.
            EXPECT_TRUE(place.left() == c.available.left() || place.right() == c.available.right());
        }
    }
}

// The real viewer over a dialog that is open on whatever screen the platform has (the tests run
// it on offscreen screens of 1024 × 768 and of 1280 × 900 as well).
TEST_F(HelpWindowTest, StandsBesideTheOpenDialogAndInsideTheScreen) {
    QWidget main;
    const QRect room = main.screen()->availableGeometry();
    main.setGeometry(room.left(), room.top(), room.width() * 2 / 3, room.height() * 2 / 3);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    QWidget dialog;
    dialog.resize(room.width() / 3, room.height() / 3);
    dialog.move(main.frameGeometry().center() - dialog.rect().center());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    HelpWindow help;
    help.SetNeighbour([&](platform::Window*) { return &dialog; });
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 101);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help.Window()));
    const QRect place = help.Window()->frameGeometry();
    EXPECT_TRUE(room.contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height() << " in "
        << room.width() << "x" << room.height();
    EXPECT_FALSE(place.intersects(dialog.frameGeometry()));

    // Moved by the user over the dialog, it stands aside again at the next request; moved
    // elsewhere, it stays.
    help.Window()->move(dialog.frameGeometry().topLeft());
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpIndex, 0);
    EXPECT_FALSE(help.Window()->frameGeometry().intersects(dialog.frameGeometry()));
}

TEST_F(HelpWindowTest, LinesBreakAtBlanksOnly) {
    // The topic of "Programmende" names the settings file finvw.000 and the key Alt+X.
    HelpWindow help;
    help.WinHelp(nullptr, "FINVW.HLP", platform::HelpContext, 108);
    QTextDocument& document = *help.Browser()->document();
    // Without this word on the page the loop could pass without meeting the text it is meant to
    // test.
    ASSERT_TRUE(document.toPlainText().contains("finvw"));
    // 41 widths from 120 to 400 move the line ends to many different places in the text.
    for (int width = 120; width <= 400; width += 7) {
        document.setTextWidth(width);
        // Asking for the size forces the layout to finish for the new width, so the lines read
        // below are not stale.
        document.documentLayout()->documentSize();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextLayout* layout = block.layout();
            // A block's last line ends with the block and not at a wrap, so it is left out.
            for (int i = 0; i + 1 < layout->lineCount(); ++i) {
                // Index of the next line's first character. For "Alt+X beendet", a first line of
                // length 6 gives 6, and the blank at 5 passes; a break after "Alt+" gives 4, with
                // "+" and "X" on either side, and fails.
                const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
                // Keeps both end - 1 and end inside the text.
                if (end <= 0 || end >= text.size())
                    continue;
                EXPECT_TRUE(text[end - 1].isSpace() || text[end].isSpace())
                    << width << ": " << text.left(end).right(12).toStdString() << " | "
                    << text.mid(end, 12).toStdString();
            }
        }
    }
}

} // namespace
} // namespace finvista::qt
