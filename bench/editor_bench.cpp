// The editor's costs with long texts: the editor printout of 100,000 lines and of one line of
// 5 MB into the headless printer, and 40 savings plans written into an editor that is not
// cleared, each in front of the tables before it.
#include "platform/clipboard.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_editor.h"
#include "platform/printer.h"
#include "platform/qt/qt_edit_control.h"
#include "print/editor_printout.h"
#include "tools/program.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QPlainTextEdit>

namespace finvista {
namespace {

class NoClipboard : public platform::Clipboard {
public:
    std::string Text() const override { return {}; }
    void SetText(const std::string&) override {}
};

Letterhead SampleLetterhead() {
    Letterhead letterhead;
    letterhead.senderLine1 = "Sparkasse Musterstadt";
    letterhead.closingLine = 1;
    return letterhead;
}

// Prints what editor holds into a fresh headless printer; false when not every line was printed.
bool PrintEditor(const platform::EditControl& editor) {
    headless::ActionList input;
    headless::Backend backend(input);
    platform::Printer printer(backend);
    EditorPrintout printout(editor, SampleLetterhead());
    return printer.Print(nullptr, printout) && !printout.Stalled();
}

void BM_EditorPrintout100000LinesHeadless(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "Zeile " + std::to_string(i) + " des Editors mit etwas Text dahinter\r\n";
    NoClipboard clipboard;
    for (auto _ : state) {
        state.PauseTiming();
        headless::HeadlessEditor editor(clipboard);
        editor.Insert(text);
        state.ResumeTiming();
        if (!PrintEditor(editor))
            state.SkipWithError("the editor was not printed completely");
    }
}
BENCHMARK(BM_EditorPrintout100000LinesHeadless)->Unit(benchmark::kMillisecond);

// The line sits in the Qt program's editor, whose lines are fetched from the document.
void BM_EditorPrintoutOne5MBLineQt(benchmark::State& state) {
    QPlainTextEdit edit;
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    QString line;
    line.reserve(5 * 1024 * 1024);
    while (line.size() < 5 * 1024 * 1024)
        line += QStringLiteral("1234567890 Betrag ");
    edit.setPlainText(line);
    qt::EditControl editor(edit);
    for (auto _ : state) {
        if (!PrintEditor(editor))
            state.SkipWithError("the editor was not printed completely");
    }
}
BENCHMARK(BM_EditorPrintoutOne5MBLineQt)->Unit(benchmark::kMillisecond);

// F8, a savings plan of 360 monthly rows (period of the plan "mtl."), "no" to clearing the editor:
// each table goes in front of the ones before, behind the welcome text.
void BM_FortySavingsPlansIntoAFilledEditorHeadless(benchmark::State& state) {
    using namespace headless;
    std::vector<Action> actions;
    for (int plan = 0; plan < 40; ++plan) {
        actions.push_back(Key("F8"));
        // "Ausdruck" is on at first and then stays as it was left: the tables go to the editor.
        if (plan == 0)
            actions.push_back(Click(120));
        for (Action action :
             {Clear(101), Type(101, "1000"), Clear(102), Type(102, "100"), Clear(107),
              Type(107, "5"), Click(112), Clear(116), Type(116, "360"), AnswerNo(), Click(1)})
            actions.push_back(action);
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        ActionList input(actions);
        Backend backend(input);
        const ProgramRun run = RunProgram(backend);
        const std::string text = backend.EditorText();
        lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        if (run.exitCode != 0 || backend.Error() || lines < 40 * 360)
            state.SkipWithError("the plans were not written");
    }
    state.counters["editorLines"] = static_cast<double>(lines);
}
BENCHMARK(BM_FortySavingsPlansIntoAFilledEditorHeadless)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace finvista

int main(int argc, char** argv) {
    // The Qt editor needs an application, but no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
