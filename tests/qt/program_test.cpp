#include "tools/program.h"

#include "platform/qt/qt_backend.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QFileInfo>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

namespace finvista {
namespace {

QMainWindow* VisibleMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs action once the program's main window shows.
void WhenMainWindowShows(std::function<void(QMainWindow&)> action) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QMainWindow* window = VisibleMainWindow();
        if (!window || QApplication::activeModalWidget())
            return;
        timer->stop();
        timer->deleteLater();
        action(*window);
    });
    timer->start();
}

class ProgramTest : public qt::QtFixture {
protected:
    qt::TestBackend backend;
};

TEST_F(ProgramTest, ShowsTheWelcomeRunsACommandAndEndsByTheCloseBox) {
    WhenMainWindowShows([](QMainWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Finvista");
        auto* editor = qobject_cast<QPlainTextEdit*>(window.centralWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->toPlainText().startsWith(" ** Willkommen beim FINVISTA ** \n"));
        EXPECT_TRUE(editor->textCursor().atEnd());

        bool dialogShown = false;
        WhenModal([&](QWidget& dialog) {
            dialogShown = true;
            EXPECT_EQ(dialog.windowTitle(), "Effektivzins Darlehen");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(editor, Qt::Key_F2);
        EXPECT_TRUE(dialogShown);
        window.close();
    });
    const ProgramRun run = RunProgram(backend);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.settingsWritten);
    EXPECT_FALSE(QFileInfo::exists("finvw.000"));
    EXPECT_EQ(VisibleMainWindow(), nullptr);
}

TEST_F(ProgramTest, SecondCopyIsWarnedAfterItsWindowShows) {
    QLockFile firstCopy(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                        "/finvista.lock");
    ASSERT_TRUE(firstCopy.tryLock(0));

    bool warned = false;
    WhenModal([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(VisibleMainWindow(), nullptr);
        EXPECT_EQ(box->windowTitle(), "Mehrfachstart");
        EXPECT_EQ(box->text(), "Sie starten eine weitere \nKopie des Programms. ");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        warned = true;
        box->button(QMessageBox::Ok)->click();
        WhenMainWindowShows([](QMainWindow& window) { window.close(); });
    });
    EXPECT_EQ(RunProgram(backend).exitCode, 0);
    EXPECT_TRUE(warned);
}

TEST_F(ProgramTest, FirstCopyIsNotWarned) {
    qt::Backend first;
    EXPECT_FALSE(first.AnotherCopyRunning());
    EXPECT_FALSE(first.AnotherCopyRunning()); // asked again, the answer stays
    qt::Backend second;
    EXPECT_TRUE(second.AnotherCopyRunning());
}

} // namespace
} // namespace finvista
