// What the tests of the two plan commands share: the boxes the main window shows, the editor's
// lines, and a plan printout printed on its own for comparison with what a command printed.
#pragma once

#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/printout.h"
#include "platform/window.h"
#include "tests/support/program_test.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace finvista::test {

inline constexpr int PlanPrintBox = 120;

// A box owned by the main window, answered with answer.
inline BoxEvent MainBox(std::string caption, std::string text, int style,
                        int answer = platform::IdOk) {
    return BoxEvent{"main", std::move(caption), std::move(text), style, false, answer};
}

// The question before a table is written into the editor, answered Yes or No.
inline BoxEvent ClearQuestion(int answer) {
    return MainBox("Abfrage", "Soll das Editorfenster \nvor der Ausgabe gelöscht werden?", 36,
                   answer);
}

inline const BoxEvent Unreadable =
    MainBox("Übernahmefehler",
            "Bei Übernahme der Werte \naus dem Dialog ist ein \nFehler aufgetreten. ", 48);
inline const BoxEvent TermMissing = MainBox(
    "Eingabeberichtigung", "Laufzeitmonate fehlen. \nDas Programm setzt \n72 Monate ein. ", 64);
inline const BoxEvent TermTooLong =
    MainBox("Eingabeberichtigung",
            "Laufzeitmonate zu hoch. \nDas Programm setzt \n360 Monate (30 Jahre) ein. ", 64);

inline BoxEvent Missing(std::string text) {
    return MainBox("Eingabefehler", std::move(text), 16);
}

class PlanCommandTest : public ProgramTest {
protected:
    // The editor's text split at its CR LF line ends; the last entry is what follows the last
    // line end.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        const std::string text = EditorText();
        std::size_t start = 0;
        for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        lines.push_back(text.substr(start));
        return lines;
    }

    // Whether the editor holds line as a whole line behind another one.
    bool HasLine(const std::string& line) {
        return EditorText().find("\r\n" + line + "\r\n") != std::string::npos;
    }

    // The job that printout gives when printed on its own, outside the program.
    static PrintEvent PrintedAlone(platform::Printout& printout) {
        ActionList none;
        Backend direct(none);
        Owner owner(direct);
        platform::Printer(direct).Print(&owner, printout);
        const auto jobs = direct.PrintJobs();
        EXPECT_EQ(jobs.size(), 1u);
        return jobs.empty() ? PrintEvent{} : jobs[0];
    }

private:
    // The parent window of a printout printed outside the program.
    class Owner : public platform::Window {
    public:
        using platform::Window::Window;
        int TemplateId() const override { return 0; }
    };
};

} // namespace finvista::test
