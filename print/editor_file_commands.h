// The editor's text saved into a text file (menu::EditorSaveAs) and a text file read into the
// editor (menu::EditorOpen).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace finvista {

class MainWindow;

// The most characters the editor holds, a line break counting two.
inline constexpr int MostEditorCharacters = 32767;

// The editor's text (CR LF line ends) as a file: UTF-8 with the platform's line ends.
std::string EditorFileText(std::string_view editorText);

// Why a file's bytes cannot become the editor's text.
enum class TextFileProblem { NotText, TooLarge };

// The bytes of a text file as the editor's text: a leading byte order mark dropped, every line
// end (LF, CR LF or a lone CR) as CR LF. Not text: bytes that are no UTF-8, or control
// characters other than tab, form feed and line ends.
struct EditorTextOrProblem {
    std::string text;
    std::optional<TextFileProblem> problem;
};
EditorTextOrProblem EditorTextOfFile(std::string_view bytes);

// Asks for a file name and writes the editor's text there; a failed write is reported.
void SaveEditorCommand(MainWindow& mainWindow);

// Asks for a text file and puts its text in place of the editor's whole text, the caret at the
// start; a file that cannot be read, is no text or is too large for the editor is reported and
// leaves the editor as it was.
void OpenEditorCommand(MainWindow& mainWindow);

} // namespace finvista
