/*
 * Runs a frame window on real Qt widgets and checks both directions: what the menu, accelerator
 * and status text calls make visible, and which calls reach the application when menu items, keys
 * or the close box are used. The fixture gives the frame its menu, accelerators and icon, shows it
 * and waits until it is active before a test starts. Tests then act on the Qt widgets and compare
 * the numbers the frame recorded with the expected list. As commands and help requests share that
 * list, its order is checked along with its content.
 */
#include "platform/qt/qt_frame_window.h"

#include "platform/frame_window.h"
#include "platform/qt/qt_backend.h"
#include "resources/resources.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

namespace finvista::qt {
namespace {

// A main window that records what reaches it: commands as their numbers, F1 in a menu as -1.
class RecordingFrame : public platform::FrameWindow {
public:
    explicit RecordingFrame(platform::Backend& backend) : FrameWindow(backend, "Finvista") {}
    void OnCommand(int id) override { events.push_back(id); }
    void OnMenuHelpKey() override { events.push_back(MenuHelpKey); }
    // Counts and does nothing else: the window closes only when a test calls Destroy() itself.
    void OnCloseRequest() override { ++closeRequests; }

    static constexpr int MenuHelpKey = -1;
    std::vector<int> events;
    int closeRequests = 0;
};

// Takes the first QMainWindow among the top-level widgets, so the result is clear only while a
// single one exists. Null if there is none.
QMainWindow* MainWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget))
            return window;
    return nullptr;
}

class MainWindowTest : public QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        frame.SetMenu(resources::MainMenu());
        frame.SetAccelerators(resources::Accelerators());
        frame.SetIcon("ICON_FINVW");
        frame.Show();
        window = MainWidget();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test uses a null
        // window.
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        // Qt matches window shortcuts only in the active window, so the key tests depend on this
        // wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // The popups of the menu bar, without the separator that right-aligns the help popup.
    std::vector<QMenu*> Popups() const {
        std::vector<QMenu*> popups;
        for (QAction* action : window->menuBar()->actions())
            if (action->menu())
                popups.push_back(action->menu());
        return popups;
    }
    // Counts popups only, so the separator in the menu bar shifts no index; at() throws on an
    // index past the end.
    QMenu* Popup(std::size_t index) const { return Popups().at(index); }

    // Must stand before frame, which is built with it and is destroyed first.
    TestBackend backend;
    RecordingFrame frame{backend};
    QMainWindow* window = nullptr;
};

TEST_F(MainWindowTest, MenuBarShowsTheMenuResource) {
    EXPECT_EQ(window->windowTitle(), "Finvista");
    // The icon comes once the window is on the screen.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->windowIcon().isNull(); }));

    const std::vector<QMenu*> popups = Popups();
    const auto& menu = resources::MainMenu();
    // Fatal, because the loop below uses one index for both lists.
    ASSERT_EQ(popups.size(), menu.popups.size());
    for (std::size_t p = 0; p < popups.size(); ++p) {
        SCOPED_TRACE(menu.popups[p].text);
        EXPECT_EQ(popups[p]->title().toStdString(), menu.popups[p].text);
        const auto actions = popups[p]->actions();
        ASSERT_EQ(static_cast<std::size_t>(actions.size()), menu.popups[p].items.size());
        for (std::size_t i = 0; i < menu.popups[p].items.size(); ++i) {
            const auto& item = menu.popups[p].items[i];
            EXPECT_EQ(actions[i]->isSeparator(), item.separator);
            if (!item.separator) {
                EXPECT_EQ(actions[i]->text().toStdString(), item.text);
            }
        }
    }
    // Texts reach Qt as the resource has them: "&" for the mnemonic, the shortcut after a tab.
    EXPECT_EQ(popups[0]->title(), "&Darlehen");
    EXPECT_EQ(popups[0]->actions().at(0)->text(), "&Effektivzins Darl.\tF2");
    EXPECT_EQ(popups[2]->actions().at(3)->text(), QString::fromUtf8("Alles L&öschen"));
    EXPECT_EQ(popups.back()->title(), "&Hilfe und Info");

    // The help popup stands at the right end of the menu bar, the others from the left.
    QMenuBar* bar = window->menuBar();
    EXPECT_LT(bar->actionGeometry(popups.front()->menuAction()).left(), 20);
    EXPECT_GT(bar->actionGeometry(popups.back()->menuAction()).right(), bar->width() - 20);
    EXPECT_LT(bar->actionGeometry(popups[2]->menuAction()).right(), bar->width() / 2);
}

TEST_F(MainWindowTest, MenuItemsSendTheirCommands) {
    // Positions count separators too. trigger() fires the action without opening its popup.
    Popup(1)->actions().at(4)->trigger(); // "Spar&plan\tF8"
    Popup(3)->actions().at(0)->trigger(); // "Hilfe&index"
    EXPECT_EQ(frame.events, (std::vector<int>{205, 401}));
}

TEST_F(MainWindowTest, EachAcceleratorSendsItsCommandF1TheIndexAndNoOtherKeyAnything) {
    QWidget* editor = window->centralWidget();
    std::vector<int> expected;
    // Expectations come from the same table in the same order, so a new entry is covered at once,
    // and a key that fires twice or not at all breaks the comparison.
    for (const auto& entry : resources::Accelerators().entries) {
        const QKeySequence keys(QString::fromStdString(entry.key));
        const QKeyCombination combination = keys[0];
        QTest::keyClick(editor, combination.key(), combination.keyboardModifiers());
        expected.push_back(entry.command);
    }
    EXPECT_EQ(frame.events, expected);

    // F1 outside a menu asks for the help index.
    frame.events.clear();
    QTest::keyClick(editor, Qt::Key_F1);
    EXPECT_EQ(frame.events, (std::vector<int>{401}));

    frame.events.clear();
    QTest::keyClick(editor, Qt::Key_F11);
    QTest::keyClick(editor, Qt::Key_F12);
    // A further modifier or a neighbouring letter must not match an accelerator.
    QTest::keyClick(editor, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(editor, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(frame.events.empty());
}

TEST_F(MainWindowTest, F1InAnOpenMenuAsksForHelpThenChoosesTheHighlightedItem) {
    QMenu* loans = Popup(0);
    window->menuBar()->setActiveAction(loans->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(loans));
    // Highlights the item without choosing it. F1 then has to record -1 first and the item's own
    // command, 102, second.
    loans->setActiveAction(loans->actions().at(1)); // "&Tilgungsplan\tF3"
    QTest::keyClick(loans, Qt::Key_F1);
    ProcessEvents();
    EXPECT_EQ(frame.events, (std::vector<int>{RecordingFrame::MenuHelpKey, 102}));
    EXPECT_FALSE(loans->isVisible());
}

TEST_F(MainWindowTest, F1OnAMenuTitleOpensThePopupAndSendsNoCommand) {
    QMenuBar* bar = window->menuBar();
    QTest::keyClick(window->centralWidget(), Qt::Key_F10);
    ProcessEvents();
    QMenu* loans = Popup(0);
    ASSERT_TRUE(loans->isVisible()); // F10 opens the first popup
    // Escape closes the popup and leaves its title highlighted.
    QTest::keyClick(loans, Qt::Key_Escape);
    ProcessEvents();
    ASSERT_FALSE(loans->isVisible());
    // F1 below is meant for a highlighted title with its popup closed, so both conditions are
    // fatal here.
    ASSERT_EQ(bar->activeAction(), loans->menuAction());
    QTest::keyClick(bar, Qt::Key_F1);
    ProcessEvents();
    // One entry only: with no item highlighted, the help request is followed by no command.
    EXPECT_EQ(frame.events, (std::vector<int>{RecordingFrame::MenuHelpKey}));
    EXPECT_TRUE(loans->isVisible());
    loans->close();
}

TEST_F(MainWindowTest, CloseBoxAsksTheApplicationAndDestroyCloses) {
    window->close();
    EXPECT_EQ(frame.closeRequests, 1);
    // The frame only counted the request, so Qt's close must have been refused. The widget is read
    // again after Destroy() and has to outlive that call.
    EXPECT_TRUE(window->isVisible());
    frame.Destroy();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, StatusBarShowsTheText) {
    frame.SetStatusText("Ausdruck in Darlehen.pdf");
    // currentMessage() returns only text set as a temporary message; a label placed in the bar
    // would not show up here.
    EXPECT_EQ(window->statusBar()->currentMessage(), "Ausdruck in Darlehen.pdf");
}

TEST_F(MainWindowTest, EditorUsesAFixedPitchFontAndDoesNotWrap) {
    auto* editor = qobject_cast<QPlainTextEdit*>(window->centralWidget());
    ASSERT_NE(editor, nullptr);
    // QFontInfo describes the font actually found on the system, whereas QFont would only repeat
    // what was requested.
    EXPECT_TRUE(QFontInfo(editor->font()).fixedPitch());
    EXPECT_EQ(editor->lineWrapMode(), QPlainTextEdit::NoWrap);
}

} // namespace
} // namespace finvista::qt
