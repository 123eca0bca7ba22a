// The whole program on Qt printing through a real CUPS queue: the default printer is the
// virtual PDF printer of the daemon that cups_daemon.sh brings up, so every page the program
// hands to the print system comes back as a PDF file that can be read.
#include "tools/program.h"

#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_print_device.h"
#include "tests/qt/qt_fixture.h"
#include "tests/support/command_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

namespace finvista {
namespace {

using namespace std::chrono_literals;

// The print queue of the test's CUPS daemon and the folder its virtual printer writes into.
class Queue {
public:
    Queue()
        : name(Environment("FINVISTA_CUPS_QUEUE")), folder(Environment("FINVISTA_CUPS_PDF")),
          spool(Environment("FINVISTA_CUPS_SPOOL")) {}

    static std::string Environment(const char* variable) {
        const char* value = std::getenv(variable);
        return value ? value : "";
    }

    bool Configured() const { return !name.empty() && !folder.empty(); }

    // Jobs the daemon has not finished yet.
    std::vector<std::string> PendingJobs() const {
        std::vector<std::string> jobs;
        for (const std::string& line : Lines(CommandOutput("lpstat -o " + name + " 2>&1")))
            if (!line.empty())
                jobs.push_back(line);
        return jobs;
    }

    // Every job the daemon knows of, finished or not.
    int JobCount() const {
        return static_cast<int>(Lines(CommandOutput("lpstat -W all -o " + name)).size());
    }

    // Waits until the queue is empty, for at most limit; false on time-out.
    bool WaitUntilDone(std::chrono::seconds limit) const {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (PendingJobs().empty())
                return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const std::string& line :
             Lines(CommandOutput("find '" + folder + "' -name '*.pdf' -printf '%f\\n'")))
            files.insert(line);
        return files;
    }

    std::string Path(const std::string& file) const { return folder + "/" + file; }

    // The documents the jobs brought, as the daemon keeps them.
    std::set<std::string> Documents() const {
        std::set<std::string> files;
        for (const std::string& line :
             Lines(CommandOutput("find '" + spool + "' -maxdepth 1 -name 'd*' -printf '%p\\n'")))
            files.insert(line);
        return files;
    }

    std::string name;
    std::string folder;
    std::string spool;
};

QMainWindow* VisibleMainWindow();

// Runs action on the next message box that shows; other modal windows (the abort dialog) do
// not count. The wait ends with the program's main window, so a box that never came leaves
// nothing behind for the next test.
void WhenBox(std::function<void(QMessageBox&)> action) {
    auto* timer = new QTimer(VisibleMainWindow());
    timer->setInterval(5);
    const QPointer<QWidget> before = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, [timer, action, before] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == before)
            return;
        timer->stop();
        timer->deleteLater();
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        action(*box);
    });
    timer->start();
}

QMainWindow* VisibleMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

template <typename Widget> Widget* ControlOf(QWidget& dialog, int id) {
    for (Widget* widget : dialog.findChildren<Widget*>())
        if (widget->property(qt::ControlIdProperty).toInt() == id)
            return widget;
    return nullptr;
}

void SetField(QWidget& dialog, int id, const QString& text) {
    QLineEdit* field = ControlOf<QLineEdit>(dialog, id);
    ASSERT_NE(field, nullptr) << "field " << id;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    EXPECT_EQ(field->text(), text);
}

void Answer(QMessageBox& box, QMessageBox::StandardButton button) {
    ASSERT_NE(box.button(button), nullptr) << box.text().toStdString();
    box.button(button)->click();
}

struct Box {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class CupsPrintTest : public qt::QtFixture {
protected:
    void SetUp() override {
        QtFixture::SetUp();
        if (!queue.Configured())
            GTEST_SKIP() << "no CUPS daemon of the test's own (run through cups_daemon.sh)";
        ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName().toStdString(), queue.name);
        ASSERT_TRUE(queue.WaitUntilDone(30s)) << "jobs of an earlier test still pending";
        before = queue.Files();
        documentsBefore = queue.Documents();
        jobsBefore = queue.JobCount();
    }

    // Starts the program, gives its editor the keyboard, runs session and closes the window.
    void RunSession(std::function<void(QMainWindow&, QPlainTextEdit&)> session) {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, session] {
            QMainWindow* window = VisibleMainWindow();
            if (!window || QApplication::activeModalWidget())
                return;
            timer->stop();
            timer->deleteLater();
            auto* editor = qobject_cast<QPlainTextEdit*>(window->centralWidget());
            ASSERT_NE(editor, nullptr);
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
            session(*window, *editor);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            window->close();
        });
        timer->start();
        EXPECT_EQ(RunProgram(backend).exitCode, 0);
    }

    // The one PDF file the queue wrote since the test began, once every job is done. The
    // virtual printer makes it from PostScript, which keeps the pages and their look but not
    // the text of the fonts; sent names the document the job brought, whose text can be read.
    std::string NewPdf(std::string* sent = nullptr) {
        EXPECT_TRUE(queue.WaitUntilDone(60s)) << "the print job did not finish in time";
        std::vector<std::string> added;
        for (const std::string& file : queue.Files())
            if (before.count(file) == 0)
                added.push_back(file);
        EXPECT_EQ(added.size(), 1u) << "files written by the queue";
        std::vector<std::string> documents;
        for (const std::string& file : queue.Documents())
            if (documentsBefore.count(file) == 0)
                documents.push_back(file);
        EXPECT_EQ(documents.size(), 1u) << "documents the queue received";
        if (sent)
            *sent = documents.empty() ? std::string() : documents.front();
        if (added.empty())
            return {};
        const std::string pdf = queue.Path(added.front());
        // The pages that came out are the pages that went in.
        if (!documents.empty()) {
            EXPECT_EQ(Pages(pdf), Pages(documents.front()));
        }
        return pdf;
    }

    static int Pages(const std::string& pdf) {
        const std::string info = CommandOutput("pdfinfo '" + pdf + "' 2>/dev/null");
        const std::size_t at = info.find("Pages:");
        return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
    }

    static std::string Text(const std::string& pdf, int page = 0) {
        const std::string pages =
            page > 0 ? "-f " + std::to_string(page) + " -l " + std::to_string(page) + " " : "";
        return CommandOutput("pdftotext -layout " + pages + "'" + pdf + "' -");
    }

    // The bond yield calculator (F9) with its default figures, printed by its "Druck" button;
    // whatever box the print shows is recorded and confirmed.
    void PrintBondYield(std::vector<Box>& boxes, QString& status) {
        RunSession([&](QMainWindow& window, QPlainTextEdit& editor) {
            WhenModal([&](QWidget& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Wertpapierrendite");
                SetField(dialog, 106, "60");
                WhenBox([&](QMessageBox& box) {
                    boxes.push_back({box.windowTitle(), box.text(), box.icon()});
                    QTest::keyClick(&box, Qt::Key_Return);
                });
                ControlOf<QPushButton>(dialog, 110)->click();
                ProcessEvents();
                // Whatever happened to the print, the dialog and the figures typed are still
                // there.
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(ControlOf<QLineEdit>(dialog, 106)->text(), "60");
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QTest::keyClick(&editor, Qt::Key_F9);
            status = window.statusBar()->currentMessage();
        });
    }

    // The amortisation schedule (F3) over 360 months with a row for every month, printed
    // directly; during the print, duringPrint runs on the abort dialog.
    void PrintSchedule(std::function<void(QWidget&)> duringPrint = {}) {
        RunSession([&](QMainWindow&, QPlainTextEdit& editor) {
            WhenModal([&](QWidget& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Tilgungsplan");
                SetField(dialog, 116, "360");
                QTest::mouseClick(ControlOf<QRadioButton>(dialog, 112), Qt::LeftButton);
                ASSERT_TRUE(ControlOf<QCheckBox>(dialog, 120)->isChecked());
                WhenModal([&](QWidget& specials) {
                    EXPECT_TRUE(specials.windowTitle().startsWith("Sondertilgungen"));
                    SetField(specials, 132, "5000");
                    if (duringPrint)
                        WhenModal(duringPrint);
                    QTest::keyClick(&specials, Qt::Key_Return);
                });
                QTest::keyClick(&dialog, Qt::Key_Return);
            });
            QTest::keyClick(&editor, Qt::Key_F3);
        });
    }

    qt::TestBackend backend;
    Queue queue;
    std::set<std::string> before;
    std::set<std::string> documentsBefore;
    int jobsBefore = 0;
};

TEST_F(CupsPrintTest, CalculatorPageComesOutOfThePrinterAndTheStatusBarSaysSo) {
    std::vector<Box> boxes;
    QString status;
    PrintBondYield(boxes, status);
    EXPECT_TRUE(boxes.empty()) << boxes.front().caption.toStdString() << ": "
                               << boxes.front().text.toStdString();
    std::string sent;
    const std::string pdf = NewPdf(&sent);
    ASSERT_FALSE(pdf.empty());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Pages(pdf), 1);
    const std::string text = Text(sent);
    EXPECT_NE(text.find("** Wertpapierrendite **"), std::string::npos) << text;
    EXPECT_NE(text.find("Laufzeit:"), std::string::npos) << text;
    EXPECT_NE(text.find("Rendite:"), std::string::npos) << text;
    EXPECT_EQ(status.toStdString(), "Ausdruck an den Drucker gegeben: " + queue.name);
    // Nothing went into a file in the working folder.
    EXPECT_TRUE(QDir::current().entryList({"*.pdf"}, QDir::Files).isEmpty());
}

TEST_F(CupsPrintTest, LetterheadTestPageCarriesTheSenderLines) {
    RunSession([&](QMainWindow&, QPlainTextEdit& editor) {
        WhenModal([&](QWidget& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Briefkopf");
            SetField(dialog, 201, QString::fromUtf8("Sparkasse Musterstadt"));
            SetField(dialog, 202, QString::fromUtf8("Hauptstraße 1"));
            WhenBox([&](QMessageBox& question) {
                EXPECT_EQ(question.windowTitle(), "Druckertest");
                WhenBox([](QMessageBox& done) {
                    EXPECT_EQ(done.windowTitle(), "Probedruck");
                    Answer(done, QMessageBox::Yes);
                });
                Answer(question, QMessageBox::Yes);
            });
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        // The menu by its mnemonics: "Editor / Briefkopf", then "Briefkopf".
        QTest::keyClick(&editor, Qt::Key_E, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_B);
    });
    std::string sent;
    const std::string pdf = NewPdf(&sent);
    ASSERT_FALSE(pdf.empty());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(Pages(pdf), 1);
    const std::string text = Text(sent);
    EXPECT_NE(text.find("Sparkasse Musterstadt"), std::string::npos) << text;
    EXPECT_NE(text.find("Hauptstraße 1"), std::string::npos) << text;
    EXPECT_NE(text.find("Das ist ein Probedruck."), std::string::npos) << text;
    EXPECT_NE(text.find("Das ist die letzte Zeile."), std::string::npos) << text;
}

TEST_F(CupsPrintTest, EditorTextRunsOverSeveralPagesInItsOrder) {
    constexpr int LineCount = 150;
    RunSession([&](QMainWindow&, QPlainTextEdit& editor) {
        QStringList lines;
        for (int i = 1; i <= LineCount; ++i)
            lines << QStringLiteral("Zeile %1 des Editors").arg(i, 3, 10, QLatin1Char('0'));
        editor.setPlainText(lines.join('\n'));
        QTest::keyClick(&editor, Qt::Key_E, Qt::AltModifier);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, Qt::Key_D);
        ProcessEvents();
    });
    std::string sent;
    const std::string pdf = NewPdf(&sent);
    ASSERT_FALSE(pdf.empty());
    ASSERT_FALSE(sent.empty());
    const int pages = Pages(pdf);
    EXPECT_GE(pages, 2);
    const std::string text = Text(sent);
    // Every line once, in order, and a page header on every page after the first.
    std::size_t at = 0;
    for (int i = 1; i <= LineCount; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Zeile %03d des Editors", i);
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found;
        EXPECT_EQ(Occurrences(text, line), 1) << line;
    }
    EXPECT_EQ(Occurrences(text, "Seite:"), pages - 1);
    EXPECT_NE(Text(sent, 2).find("Seite:"), std::string::npos);
}

TEST_F(CupsPrintTest, FooterAndNoteStandOnEveryPageThatComesOutOfThePrinter) {
    // The options file of this test's own, and the date the footer shows.
    const QString config = QDir::current().filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/finvista")));
    QFile options(config + QStringLiteral("/finvista/finvista.conf"));
    ASSERT_TRUE(options.open(QIODevice::WriteOnly));
    options.write("[Druck]\nFusszeile=true\nHinweis=Unverbindliche Beispielrechnung\n");
    options.close();
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("SOURCE_DATE_EPOCH", "1798632000"); // 30 December 2026
    RunSession([&](QMainWindow&, QPlainTextEdit& editor) {
        QStringList lines;
        for (int i = 1; i <= 150; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        editor.setPlainText(lines.join('\n'));
        // Ctrl+P prints the editor as the menu's "Drucken" does.
        QTest::keyClick(&editor, Qt::Key_P, Qt::ControlModifier);
        ProcessEvents();
    });
    qunsetenv("SOURCE_DATE_EPOCH");
    if (previousConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
    std::string sent;
    const std::string pdf = NewPdf(&sent);
    ASSERT_FALSE(sent.empty());
    const int pages = Pages(sent);
    EXPECT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::string text = Text(sent, page);
        EXPECT_NE(text.find("Unverbindliche Beispielrechnung"), std::string::npos) << text;
        EXPECT_NE(text.find("30.12.2026"), std::string::npos) << text;
        EXPECT_NE(text.find("Seite " + std::to_string(page) + " von " + std::to_string(pages)),
                  std::string::npos)
            << text;
    }
}

TEST_F(CupsPrintTest, ScheduleOf360MonthsFillsPagesWithItsHeadersAndEndsWithTheTotals) {
    // While the pages are painted they have no name in the temporary folder, so a print that is
    // killed leaves nothing there.
    const QStringList ours = {"*finvista*"};
    const QStringList before = QDir::temp().entryList(ours, QDir::AllEntries | QDir::Hidden);
    QStringList during;
    PrintSchedule(
        [&](QWidget&) { during = QDir::temp().entryList(ours, QDir::AllEntries | QDir::Hidden); });
    EXPECT_EQ(during, before);
    std::string sent;
    const std::string pdf = NewPdf(&sent);
    ASSERT_FALSE(pdf.empty());
    ASSERT_FALSE(sent.empty());
    const int pages = Pages(pdf);
    EXPECT_GT(pages, 3); // 360 rows need several pages
    const std::string text = Text(sent);
    EXPECT_NE(text.find("** Kreditbedingungen **"), std::string::npos) << text;
    EXPECT_NE(text.find("** Sondertilgungen **"), std::string::npos) << text;
    EXPECT_EQ(Occurrences(text, "Seite:"), pages);
    EXPECT_EQ(Occurrences(text, "Tilgungsplan"), pages);
    EXPECT_EQ(Occurrences(text, "**Summen**"), 1);
    EXPECT_NE(Text(sent, pages).find("**Summen**"), std::string::npos);
}

// The pages of a cancelled document never reach the queue, not even those made before "Cancel".
TEST_F(CupsPrintTest, CancelDuringTheScheduleSendsNoHalfDocumentToTheQueue) {
    bool cancelled = false;
    Box error;
    PrintSchedule([&](QWidget& abortDialog) {
        EXPECT_EQ(abortDialog.windowTitle(), "Tilgungsplan");
        QPushButton* cancel = nullptr;
        for (QPushButton* button : abortDialog.findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                cancel = button;
        ASSERT_NE(cancel, nullptr);
        WhenBox([&](QMessageBox& box) {
            error = {box.windowTitle(), box.text(), box.icon()};
            QTest::keyClick(&box, Qt::Key_Return);
        });
        cancelled = true;
        cancel->click();
    });
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(error.caption, "Druckfehler");
    EXPECT_EQ(error.text.toStdString(),
              "„Tilgungsplan“ wurde nicht gedruckt.\nDer Druck wurde abgebrochen.");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    std::this_thread::sleep_for(500ms);
    EXPECT_TRUE(queue.WaitUntilDone(30s));
    EXPECT_EQ(queue.JobCount(), jobsBefore) << "the queue got a job";
    EXPECT_EQ(queue.Files(), before);
}

// A print server that takes the connection and then says nothing (stopped, stuck or overloaded)
// holds nobody up: the abort dialog stands with its Cancel while the program waits, the box
// comes after the time limit, and the figures go into a PDF file only when the user says so.
struct AnswerCase {
    const char* name;
    QMessageBox::StandardButton button;
    bool filed;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class CupsSilentServerTest : public CupsPrintTest,
                             public testing::WithParamInterface<AnswerCase> {};

TEST_P(CupsSilentServerTest, BoxComesInSecondsAndThePdfOnlyWhenAsked) {
    const pid_t daemon = std::atoi(Queue::Environment("FINVISTA_CUPSD_PID").c_str());
    ASSERT_GT(daemon, 0);
    const AnswerCase& c = GetParam();
    {
        ASSERT_EQ(::kill(daemon, SIGSTOP), 0);
        std::vector<Box> boxes;
        bool cancelShown = false;
        auto waited = std::chrono::steady_clock::duration::zero();
        RunSession([&](QMainWindow&, QPlainTextEdit& editor) {
            WhenModal([&](QWidget& dialog) {
                SetField(dialog, 106, "60");
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, [&] {
                    for (QWidget* widget : QApplication::topLevelWidgets())
                        for (QPushButton* button : widget->findChildren<QPushButton*>())
                            cancelShown =
                                cancelShown || (widget->isVisible() && button->text() == "Cancel");
                });
                watch.start(50);
                const auto start = std::chrono::steady_clock::now();
                WhenBox([&](QMessageBox& box) {
                    waited = std::chrono::steady_clock::now() - start;
                    boxes.push_back({box.windowTitle(), box.text(), box.icon()});
                    Answer(box, c.button);
                });
                ControlOf<QPushButton>(dialog, 110)->click();
                ProcessEvents();
                watch.stop();
                EXPECT_EQ(ControlOf<QLineEdit>(dialog, 106)->text(), "60");
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QTest::keyClick(&editor, Qt::Key_F9);
        });
        ASSERT_EQ(::kill(daemon, SIGCONT), 0);
        EXPECT_TRUE(cancelShown) << "no abort dialog while the server was silent";
        EXPECT_GE(waited, qt::PrintDevice::ServerTimeLimit);
        EXPECT_LT(waited, 4 * qt::PrintDevice::ServerTimeLimit);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Druckfehler");
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_EQ(boxes[0].text.toStdString(),
                  "„Wertpapierrendite“ wurde nicht gedruckt.\nDer Druckserver antwortet "
                  "nicht.\nDruckserver: " +
                      Queue::Environment("CUPS_SERVER") +
                      "\nSoll der Ausdruck stattdessen als PDF-Datei gespeichert werden?");
        const QStringList files = QDir::current().entryList({"*.pdf"}, QDir::Files);
        if (c.filed) {
            ASSERT_EQ(files, QStringList{"Wertpapierrendite.pdf"});
            EXPECT_NE(Text("Wertpapierrendite.pdf").find("Laufzeit:   5 Jahr(e)"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(files.isEmpty());
        }
        EXPECT_TRUE(queue.WaitUntilDone(30s));
        EXPECT_EQ(queue.JobCount(), jobsBefore) << "the queue got a job";
    }
}

INSTANTIATE_TEST_SUITE_P(Cups, CupsSilentServerTest,
                         testing::Values(AnswerCase{"No", QMessageBox::No, false},
                                         AnswerCase{"Yes", QMessageBox::Yes, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A queue that takes no jobs, or holds them, makes the print fail visibly; the dialog keeps
// its figures, and once the queue works again the same page prints.
// One program run per queue state: stop names the command that makes the queue refuse,
// restart the one that lets it work again.
struct QueueStateCase {
    const char* name;
    const char* stop;
    const char* restart;
    const char* reason; // what the box says of the queue
};

void PrintTo(const QueueStateCase& c, std::ostream* os) {
    *os << c.name;
}

class CupsQueueStateTest : public CupsPrintTest,
                           public testing::WithParamInterface<QueueStateCase> {};

TEST_P(CupsQueueStateTest, RefusingQueueGivesThePrintErrorBoxAndThePageLaterPrints) {
    const QueueStateCase& c = GetParam();
    {
        ASSERT_EQ(std::system((std::string(c.stop) + " " + queue.name).c_str()), 0);
        std::vector<Box> boxes;
        QString refusedStatus;
        QString status;
        RunSession([&](QMainWindow& window, QPlainTextEdit& editor) {
            WhenModal([&](QWidget& dialog) {
                SetField(dialog, 106, "60");
                WhenBox([&](QMessageBox& box) {
                    boxes.push_back({box.windowTitle(), box.text(), box.icon()});
                    QTest::keyClick(&box, Qt::Key_Return);
                });
                ControlOf<QPushButton>(dialog, 110)->click();
                ProcessEvents();
                refusedStatus = window.statusBar()->currentMessage();
                EXPECT_TRUE(queue.WaitUntilDone(30s));
                EXPECT_EQ(queue.Files(), before);
                EXPECT_EQ(queue.JobCount(), jobsBefore) << "the queue kept a job";

                // Once the queue works again, the same figures print from the open dialog.
                EXPECT_EQ(std::system((std::string(c.restart) + " " + queue.name).c_str()), 0);
                EXPECT_EQ(ControlOf<QLineEdit>(dialog, 106)->text(), "60");
                ControlOf<QPushButton>(dialog, 110)->click();
                ProcessEvents();
                status = window.statusBar()->currentMessage();
                QTest::keyClick(&dialog, Qt::Key_Escape);
            });
            QTest::keyClick(&editor, Qt::Key_F9);
        });
        std::system((std::string(c.restart) + " " + queue.name + " 2>/dev/null").c_str());
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "Druckfehler");
        EXPECT_EQ(boxes[0].text.toStdString(),
                  "„Wertpapierrendite“ wurde nicht gedruckt.\nBeim Drucken ist ein Fehler "
                  "aufgetreten.\nDrucker „" +
                      queue.name + "“: " + c.reason);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
        EXPECT_FALSE(refusedStatus.startsWith("Ausdruck")) << refusedStatus.toStdString();
        EXPECT_EQ(status.toStdString(), "Ausdruck an den Drucker gegeben: " + queue.name);
        std::string sent;
        const std::string pdf = NewPdf(&sent);
        ASSERT_FALSE(pdf.empty());
        EXPECT_NE(Text(sent).find("Laufzeit:   5 Jahr(e)"), std::string::npos) << Text(sent);
    }
}

INSTANTIATE_TEST_SUITE_P(Cups, CupsQueueStateTest,
                         testing::Values(QueueStateCase{"Rejecting", "cupsreject", "cupsaccept",
                                                        "nimmt keine Aufträge an."},
                                         QueueStateCase{"Stopped", "cupsdisable", "cupsenable",
                                                        "ist angehalten."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace finvista
