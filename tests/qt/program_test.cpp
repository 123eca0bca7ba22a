/*
 * Runs the whole program inside the test process and drives it as a user would, by keys, clicks,
 * signals and closing the window. RunProgram does not return until the run ends, so each test arms
 * its callbacks first; timers then fire them from the event loop of the program or of an open
 * dialog. Callbacks nest the same way: one that opens a modal window arms the next before the key
 * press that opens it. The lock file, the options file and the working folder come from the
 * environment the fixture sets for each test, so runs within one test share them.
 */
#include "tools/program.h"

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_dialog.h"
#include "tests/qt/qt_fixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTest>

namespace finvista {
namespace {

// Hidden windows do not count, so null after a run means that no main window is on the screen, not
// that every window object has been destroyed.
QMainWindow* VisibleMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// Runs action once the program's main window shows.
void WhenMainWindowShows(std::function<void(QMainWindow&)> action) {
    // The timer has no parent and polls until its condition holds, then deletes itself. The action
    // is copied into the connection, but whatever a test's lambda captures by reference has to
    // outlive the run.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QMainWindow* window = VisibleMainWindow();
        // A modal window on top, such as the warning of a second copy, would keep input from the
        // main window, so the action waits until it has gone.
        if (!window || QApplication::activeModalWidget())
            return;
        // Stopping has to come before the action: the action may run an event loop of its own, in
        // which a timer still running would call it again every 5 ms. The timer is in the middle
        // of emitting its signal here, hence deleteLater instead of delete.
        timer->stop();
        timer->deleteLater();
        action(*window);
    });
    timer->start();
}

class ProgramTest : public qt::QtFixture {
protected:
    // Serves one run. Tests that start the program more than once build a separate backend for the
    // other runs.
    qt::TestBackend backend;
};

TEST_F(ProgramTest, ShowsTheWelcomeRunsACommandAndEndsByTheCloseBox) {
    WhenMainWindowShows([](QMainWindow& window) {
        EXPECT_EQ(window.windowTitle(), "Finvista");
        auto* editor = qobject_cast<QPlainTextEdit*>(window.centralWidget());
        // A failed ASSERT leaves only this lambda, not the test. The window then stays open until
        // the fixture's watchdog ends the event loop with exit code 1.
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->toPlainText().startsWith(" ** Willkommen beim FINVISTA ** \n"));
        EXPECT_TRUE(editor->textCursor().atEnd());

        // Expectations inside a callback that never runs cannot fail, so a flag set in the
        // callback and checked outside shows that it did run. The other tests here use their flags
        // the same way.
        bool dialogShown = false;
        // Armed before F2 is sent, because the key click returns only after the dialog has closed;
        // code after the click would come too late to handle it.
        WhenModal([&](QWidget& dialog) {
            dialogShown = true;
            EXPECT_EQ(dialog.windowTitle(), "Effektivzins Darlehen");
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        // Keys are meant for the active window, and activation may arrive late, so the test waits
        // for it before typing.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(editor, Qt::Key_F2);
        EXPECT_TRUE(dialogShown);
        // Closing the main window is what ends the run and lets RunProgram below return.
        window.close();
    });
    const ProgramRun run = RunProgram(backend);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.settingsWritten);
    // The relative name is looked up in the fresh folder that the fixture makes current, so a file
    // left by an earlier run cannot disturb the check.
    EXPECT_FALSE(QFileInfo::exists("finvw.000"));
    EXPECT_EQ(VisibleMainWindow(), nullptr);
}

TEST_F(ProgramTest, SecondCopyIsWarnedAfterItsWindowShows) {
    // Stands in for a running first copy by holding the lock file under the path the program uses.
    // The object has to live until RunProgram has returned, since its destructor gives the lock
    // back.
    QLockFile firstCopy(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                        "/finvista.lock");
    // A timeout of 0 tries once without waiting; in a fresh runtime folder the lock has to be
    // free.
    ASSERT_TRUE(firstCopy.tryLock(0));

    bool warned = false;
    WhenModal([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        // The warning comes up over a main window that is already visible, not before it.
        EXPECT_NE(VisibleMainWindow(), nullptr);
        EXPECT_EQ(box->windowTitle(), "Mehrfachstart");
        EXPECT_EQ(box->text(), "Sie starten eine weitere \nKopie des Programms. ");
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        warned = true;
        box->button(QMessageBox::Ok)->click();
        // Armed only from within the warning. A run that shows no warning is therefore not closed
        // here and ends by the watchdog, which fails the test.
        WhenMainWindowShows([](QMainWindow& window) { window.close(); });
    });
    EXPECT_EQ(RunProgram(backend).exitCode, 0);
    EXPECT_TRUE(warned);
}

TEST_F(ProgramTest, TerminationSignalCancelsTheOpenDialogAndEndsNormally) {
    bool dialogShown = false;
    WhenMainWindowShows([&](QMainWindow& window) {
        WhenModal([&](QWidget& dialog) {
            // Compares instead of asserting, so the signal is raised even if a different dialog
            // came up; the flag reports the mismatch after the run.
            dialogShown = dialog.windowTitle() == "Effektivzins Darlehen";
            // raise returns only after the signal handler has run in this thread. Without a
            // handler the default action of SIGTERM would end the whole test process.
            std::raise(SIGTERM); // as a logout sends it, while a dialog is open
        });
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Nothing here presses Escape or closes the window: the signal alone has to cancel the
        // dialog, so that this click returns, and then end the program.
        QTest::keyClick(window.centralWidget(), Qt::Key_F2);
    });
    const ProgramRun run = RunProgram(backend);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(VisibleMainWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ProgramTest, TerminationSignalDuringTheSecondCopysWarningEndsNormally) {
    // Held across both passes of the loop below, so each run meets the lock and shows the warning.
    QLockFile firstCopy(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                        "/finvista.lock");
    ASSERT_TRUE(firstCopy.tryLock(0));
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        bool warned = false;
        // The box is not clicked and no closer for the main window is armed, so the signal has to
        // end the box and the program alike.
        WhenModal([&](QWidget& modal) {
            warned = modal.windowTitle() == "Mehrfachstart";
            std::raise(signal); // as a logout sends it, before the message loop runs
        });
        // A backend for each pass keeps anything the first run left in it away from the run with
        // the second signal.
        qt::TestBackend fresh;
        const ProgramRun run = RunProgram(fresh);
        EXPECT_TRUE(warned);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(VisibleMainWindow(), nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST_F(ProgramTest, FirstCopyIsNotWarned) {
    qt::Backend first;
    // The first call takes the lock. The second must not mistake the lock this backend already
    // holds for that of another copy.
    EXPECT_FALSE(first.AnotherCopyRunning());
    EXPECT_FALSE(first.AnotherCopyRunning()); // asked again, the answer stays
    // Built while the first still holds the lock. Both live in one process, so the answer depends
    // on who holds the lock file, not on the process.
    qt::Backend second;
    EXPECT_TRUE(second.AnotherCopyRunning());
}

TEST_F(ProgramTest, DamagedLockIsTakenOverWithoutWarning) {
    const QString path =
        QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/finvista.lock";
    // Null and empty differ on purpose: QByteArray("") is empty but not null and gives a file of
    // length 0, while QByteArray() is null and gives the folder. Testing isEmpty instead would
    // merge the two cases.
    struct Case {
        const char* name;
        QByteArray bytes; // written as the lock file's contents; null: a folder in its place
    };
    // The dead owner follows the layout of QLockFile: process id, application name and host name
    // on a line each. The host name is the real one because QLockFile can check whether a process
    // is alive only on its own machine.
    for (const Case& c : {Case{"empty", QByteArray("")}, Case{"garbage", QByteArray("\x01zz\n")},
                          Case{"dead owner", QByteArray("2147483600\nfinvista\n") +
                                                 QSysInfo::machineHostName().toUtf8() + "\n"},
                          Case{"folder", QByteArray()}}) {
        SCOPED_TRACE(c.name);
        if (c.bytes.isNull()) {
            ASSERT_TRUE(QDir().mkdir(path));
        } else {
            // The file object ends with this branch, which flushes and closes it before a backend
            // looks at the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        {
            // The inner block ends both backends before the file is looked for. The second goes
            // first, then the holder of the lock, which has to remove it; the next case also needs
            // the path free.
            qt::Backend first;
            EXPECT_FALSE(first.AnotherCopyRunning());
            // The lock taken over is a working lock: the next copy is warned.
            qt::Backend second;
            EXPECT_TRUE(second.AnotherCopyRunning());
        }
        EXPECT_FALSE(QFileInfo::exists(path)); // given back at the end
    }
}

// The control of a dialog with the given number.
template <typename Widget> Widget* ControlOf(QWidget& dialog, int id) {
    // Searches all levels below the dialog. A widget without the property reads as 0, so only
    // numbers other than 0 identify a control; null means that no control of this type has the
    // number.
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->property(qt::ControlIdProperty).toInt() == id)
            return widget;
    return nullptr;
}

// Starts the program, gives its editor the keyboard and runs session in it; the session ends by
// closing the main window.
void RunSession(qt::Backend& backend, std::function<void(QMainWindow&, QPlainTextEdit&)> session) {
    WhenMainWindowShows([session](QMainWindow& window) {
        auto* editor = qobject_cast<QPlainTextEdit*>(window.centralWidget());
        ASSERT_NE(editor, nullptr);
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        session(window, *editor);
        // The session has to close every dialog it opened, because the main window is closed next.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        window.close();
    });
    EXPECT_EQ(RunProgram(backend).exitCode, 0);
    EXPECT_EQ(VisibleMainWindow(), nullptr);
}

// The exact text at the start, with its trailing blanks and the last line of a single blank. Its
// length also serves as the expected caret position.
const QString Welcome = QString::fromUtf8(" ** Willkommen beim FINVISTA ** \n"
                                          "Dieses Fenster enthält einen kleinen Editor.\n"
                                          "Hier sollen Sparpläne und Tilgungspläne \n"
                                          "ausgegeben werden. \n"
                                          "Zum Menü kommen Sie mit F10 (oder Maus) \n"
                                          " \n");

TEST_F(ProgramTest, BondYieldFromTypedInputsInTheResultBox) {
    bool dialogShown = false;
    bool resultShown = false;
    RunSession(backend, [&](QMainWindow&, QPlainTextEdit& editor) {
        WhenModal([&](QWidget& dialog) {
            dialogShown = true;
            EXPECT_EQ(dialog.windowTitle(), "Wertpapierrendite");
            // The first field has the focus with its text selected; the others are reached by
            // their labels' mnemonics. The comma is taken as a decimal point.
            // Keys go to the field once it has the focus, which may come late under load.
            auto typeInto = [&dialog](int id, const char* text) {
                QLineEdit* field = ControlOf<QLineEdit>(dialog, id);
                ASSERT_NE(field, nullptr);
                // qWaitFor keeps the event loop turning while it waits, so a pending change of
                // focus can arrive. A failure leaves only typeInto, and the checks of the field
                // texts then show what is missing.
                ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }))
                    << "field " << id << " never got the focus";
                QTest::keyClicks(field, text);
            };
            typeInto(101, "100");
            QTest::keyClick(&dialog, Qt::Key_Z, Qt::AltModifier);
            typeInto(102, "6,0");
            QTest::keyClick(&dialog, Qt::Key_L, Qt::AltModifier);
            typeInto(106, "60");
            EXPECT_EQ(ControlOf<QLineEdit>(dialog, 101)->text(), "100");
            // The field itself already holds the point: typing 6,0 leaves 6.0 there before
            // anything is calculated.
            EXPECT_EQ(ControlOf<QLineEdit>(dialog, 102)->text(), "6.0");
            EXPECT_EQ(ControlOf<QLineEdit>(dialog, 106)->text(), "60");

            // Armed while the calculator is the active modal window, so only the box opened on top
            // of it can trigger this.
            WhenModal([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                resultShown = true;
                EXPECT_EQ(box->windowTitle(), "Ergebnis Wertpapierrendite");
                // The figures can be checked by hand: bought at 100 and paid back at 100 with 6 %
                // a year, the bond yields just its interest, 6.000 %. The 60 typed are months,
                // shown as 5 years, and the redemption price was not typed but is the dialog's
                // preset.
                EXPECT_EQ(box->text(), QString::fromUtf8("Kaufkurs:      100.000 %\n"
                                                         "Zins:      6.000 % , jährlich fällig \n"
                                                         "Rückzahlung:   100.000 % \n"
                                                         "Laufzeit:   5 Jahr(e) \n"
                                                         "Rendite:    6.000 % "));
                EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
                QTest::keyClick(box, Qt::Key_Return);
            });
            // Returns after the result box has been closed, so the flag is already set on the next
            // line.
            QTest::keyClick(ControlOf<QLineEdit>(dialog, 106), Qt::Key_Return);
            // The calculator stays open for the next inputs until Escape.
            EXPECT_TRUE(resultShown);
            EXPECT_TRUE(dialog.isVisible());
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QTest::keyClick(&editor, Qt::Key_F9);
        EXPECT_TRUE(dialogShown);
    });
    EXPECT_TRUE(resultShown);
}

TEST_F(ProgramTest, SavingsPlanTableGoesBehindTheWelcomeText) {
    // An absolute path from the build, since the working folder is the test's temporary one.
    QFile golden(FINVISTA_SOURCE_DIR "/tests/plans/golden/savings_plan_defaults.txt");
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // The editor separates lines by a single \n, so the line ends of the golden file are brought
    // to the same form before the comparison.
    const QString table = QString::fromUtf8(golden.readAll()).replace("\r\n", "\n");
    ASSERT_TRUE(table.startsWith("  \nSparplan / Auszahlplan \n"));

    bool asked = false;
    QElapsedTimer sinceNo;
    RunSession(backend, [&](QMainWindow&, QPlainTextEdit& editor) {
        EXPECT_EQ(editor.toPlainText(), Welcome);
        WhenModal([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Sparplan");
            auto* print = ControlOf<QCheckBox>(dialog, 120);
            ASSERT_NE(print, nullptr);
            EXPECT_TRUE(print->isChecked());
            // Printing is on by default; it is switched off so that the run writes no PDF, which
            // the end of the test checks.
            QTest::mouseClick(print, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([print] { return !print->isChecked(); }));

            WhenModal([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                asked = true;
                EXPECT_EQ(box->windowTitle(), "Abfrage");
                EXPECT_EQ(box->text(), QString::fromUtf8("Soll das Editorfenster \n"
                                                         "vor der Ausgabe gelöscht werden?"));
                EXPECT_EQ(box->icon(), QMessageBox::Question);
                ASSERT_NE(box->button(QMessageBox::No), nullptr);
                // Started before the click, because the click closes the box and lets the output
                // go on.
                sinceNo.start();
                box->button(QMessageBox::No)->click();
            });
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        QTest::keyClick(&editor, Qt::Key_F8);
        ProcessEvents();
        // Only printed for information; no limit is asserted, so a slow machine does not fail the
        // test. Nanoseconds divided by 1000 give microseconds.
        std::printf("from No to the table in the editor: %lld us\n",
                    static_cast<long long>(sinceNo.nsecsElapsed() / 1000));
        EXPECT_TRUE(asked);
        // No keeps the old text, so the editor holds the welcome text followed directly by the
        // table.
        EXPECT_EQ(editor.toPlainText(), Welcome + table);
        // The caret stands where it stood before: behind the welcome text.
        EXPECT_EQ(editor.textCursor().position(), Welcome.size());
        EXPECT_FALSE(editor.textCursor().hasSelection());
    });
    // Nothing was printed.
    EXPECT_TRUE(QDir::current().entryList({"*.pdf"}, QDir::Files).isEmpty());
}

// The options file of the test's own folder (XDG_CONFIG_HOME, set by the fixture).
QString OptionsFilePath() {
    // Read at each call, because the fixture sets the variable anew for each test; a constant
    // built at program start would miss it.
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/finvista/finvista.conf";
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file. The callers
    // compare with text that is not empty, so a missing file still fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ProgramTest, TheWindowOpensWhereTheLastRunLeftIt) {
    // The first run opens within the screen, in its middle.
    QRect kept;
    {
        // This backend lives only in the inner block, so its lock is given back before the second
        // run, which would otherwise show the warning of a second copy.
        qt::TestBackend first;
        WhenMainWindowShows([&](QMainWindow& window) {
            const QRect room = window.screen()->availableGeometry();
            EXPECT_TRUE(room.contains(window.geometry()));
            // Two pixels of tolerance leave room for the rounding when a size is halved.
            EXPECT_LE(std::abs(window.geometry().center().x() - room.center().x()), 2);
            window.setGeometry(60, 70, 520, 360);
            ProcessEvents();
            // Read back after the events instead of assuming the numbers set above, as the window
            // system may adjust them. The second run is compared with what the window really had.
            kept = window.geometry();
            window.close();
        });
        ASSERT_EQ(RunProgram(first).exitCode, 0);
    }
    const QByteArray written = FileBytes(OptionsFilePath());
    EXPECT_TRUE(written.startsWith("[Fenster]\nGeometrie=")) << written.toStdString();

    // A run of its own, after the first copy has ended.
    QRect restored;
    WhenMainWindowShows([&](QMainWindow& window) {
        restored = window.geometry();
        window.close();
    });
    ASSERT_EQ(RunProgram(backend).exitCode, 0);
    EXPECT_EQ(restored, kept);
}

TEST_F(ProgramTest, WithoutFensterMerkenNeitherIsTheGeometryUsedNorWritten) {
    // Opening a file for writing does not create its folder, and the config folder does not exist
    // yet in a fresh test.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(OptionsFilePath()).path()));
    const QByteArray before = "[Anzeige]\nFensterMerken=false\n";
    {
        QFile file(OptionsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(before);
    }
    WhenMainWindowShows([&](QMainWindow& window) {
        // Moves the window so that there would be a new geometry to write.
        window.setGeometry(60, 70, 520, 360);
        window.close();
    });
    ASSERT_EQ(RunProgram(backend).exitCode, 0);
    // Compares the bytes, so an added group, a reordered key or a rewritten line end would fail as
    // well.
    EXPECT_EQ(FileBytes(OptionsFilePath()), before);
}

// With the EU rate among the options, the effective-interest calculator's box shows it too.
TEST_F(ProgramTest, EuRateInTheLoanResultBox) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(OptionsFilePath()).path()));
    {
        QFile file(OptionsFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Anzeige]\nEUEffektivzins=true\n");
    }
    bool resultShown = false;
    RunSession(backend, [&](QMainWindow&, QPlainTextEdit& editor) {
        WhenModal([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Effektivzins Darlehen");
            WhenModal([&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                resultShown = true;
                EXPECT_EQ(box->windowTitle(), "Ergebnis Darlehen");
                // Nothing is typed in this test, so the figures follow from the dialog's preset
                // inputs. The EU rate has a line of its own with two decimals, beside the usual
                // rate with three.
                EXPECT_EQ(box->text(),
                          QString::fromUtf8("Laufzeit:   3 Jahr(e) \n"
                                            "Restschuld in DM:       93.00\n"
                                            "effektiver Jahreszins:   10.977 % \n"
                                            "Effektiver Jahreszins (EU):    10.97 % "));
                QTest::keyClick(box, Qt::Key_Return);
            });
            // Return opens the result box and comes back once the callback above has closed it;
            // only then does Escape reach the calculator.
            QTest::keyClick(ControlOf<QLineEdit>(dialog, 101), Qt::Key_Return);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QTest::keyClick(&editor, Qt::Key_F2);
    });
    EXPECT_TRUE(resultShown);
}

} // namespace
} // namespace finvista
