/*
 * Runs the whole program on a headless backend and keeps that backend afterwards, so that the
 * accessors can read what the run recorded. The boxes of a run are handed out in order through the
 * index boxesTaken, which ExpectBox, NextBox and TakeBoxes share. Whatever is left over is
 * reported by CheckRun, before the next Run replaces the backend and once more in TearDown.
 */
#include "tests/support/program_test.h"

#include "platform/headless/help_topics.h"

#include <fstream>
#include <iterator>

namespace finvista::test {

namespace fs = std::filesystem;

void ProgramTest::SetUp() {
    WorkingDirectoryTest::SetUp();
    options.helpTopics = HelpFileTopics();
}

void ProgramTest::TearDown() {
    // A test that never called Run has no backend, and LastRun would throw.
    if (backend)
        CheckRun();
    backend.reset();
    WorkingDirectoryTest::TearDown();
}

ProgramRun ProgramTest::Run(std::vector<Action> actions) {
    if (backend)
        CheckRun();
    // The old backend goes before the action list it was built on is replaced below. The index
    // restarts too, as the new backend records its boxes from the first.
    backend.reset();
    boxesTaken = 0;
    input = std::make_unique<ActionList>(std::move(actions));
    backend = std::make_unique<Backend>(*input, options);
    backend->CancelPrintAfterPage(cancelPrintAfterPage);
    backend->FailPrintOnPage(failPrintOnPage, failPrintError);
    ProgramRun run = RunProgram(*backend);
    // These failures do not end the test, so the caller still gets the result and can look at the
    // events up to that point.
    if (const auto& error = backend->Error())
        ADD_FAILURE() << "action " << error->line
                      << " of the run could not be carried out: " << error->message;
    if (backend->CloseFailed())
        ADD_FAILURE() << "the main window did not end the program when it was closed";
    return run;
}

// Needs a backend. Taking the boxes moves the index to the end, so a box reported here is not
// reported again.
void ProgramTest::CheckRun() {
    for (const auto& box : TakeBoxes())
        ADD_FAILURE() << "unexpected box (" << box.owner << ") \"" << box.caption << "\": \""
                      << box.text << "\" style " << box.style;
    for (const auto& access : backend->UnknownControls())
        ADD_FAILURE() << "the program used a control its template lacks: " << access;
    if (backend->PendingAnswers() > 0)
        ADD_FAILURE() << backend->PendingAnswers() << " answer(s) left that no Yes/No box took";
}

Backend& ProgramTest::LastRun() {
    if (!backend)
        throw std::logic_error("ProgramTest: Run first");
    return *backend;
}

void ProgramTest::ExpectBox(const std::string& caption, const std::string& text, int style) {
    auto box = NextBox();
    if (!box) {
        ADD_FAILURE() << "no box \"" << caption << "\" was shown";
        return;
    }
    EXPECT_EQ(box->caption, caption);
    EXPECT_EQ(box->text, text);
    EXPECT_EQ(box->style, style);
}

std::optional<BoxEvent> ProgramTest::NextBox() {
    auto boxes = LastRun().Boxes();
    if (boxesTaken >= boxes.size()) {
        ADD_FAILURE() << "no further box was shown";
        return std::nullopt;
    }
    return boxes[boxesTaken++];
}

// With three boxes shown and one taken, this gives the second and third and sets the index to 3; a
// second call gives an empty list.
std::vector<BoxEvent> ProgramTest::TakeBoxes() {
    auto boxes = LastRun().Boxes();
    std::vector<BoxEvent> rest(boxes.begin() + static_cast<std::ptrdiff_t>(boxesTaken),
                               boxes.end());
    boxesTaken = boxes.size();
    return rest;
}

int ProgramTest::DialogsOpened(int templateId) {
    int count = 0;
    // The condition adds 1 or 0; events with open unset do not count as a further opening.
    for (const DialogEvent& event : Dialogs())
        count += event.open && event.templateId == templateId;
    return count;
}

std::string ProgramTest::EditorTextAfterStart() {
    std::string text = EditorText();
    const std::string& start = LastRun().EditorAtStart().text;
    if (text.compare(0, start.size(), start) != 0) {
        ADD_FAILURE() << "the text the editor had at start is no longer at its beginning";
        return text;
    }
    return text.substr(start.size());
}

std::optional<std::string> ProgramTest::SettingsFileBytes() const {
    // A file that exists but is empty gives an empty string, not nullopt.
    std::ifstream file(WorkingDirectory() / "finvw.000", std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace finvista::test
