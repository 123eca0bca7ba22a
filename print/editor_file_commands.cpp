/*
 * Moves the editor's text to and from text files. Saving turns the editor's line ends into the
 * platform's and hands the result to the shared save dialog. Opening runs the other way through
 * three checks, the bounded read, the test for text and the character limit, and touches the
 * editor only when all have passed. The two conversion functions work on strings alone and need no
 * window.
 */
#include "print/editor_file_commands.h"

#include "app/file_saving.h"
#include "app/main_window.h"
#include "platform/atomic_file.h"
#include "platform/backend.h"
#include "platform/edit_control.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"

#include <cstddef>

namespace finvista {

namespace {

// The line end of text files on this platform.
constexpr std::string_view PlatformLineEnd = "\n";

// A file read for the editor is looked at only up to this size; anything larger cannot be held.
constexpr std::size_t MostFileBytes = 4 * 1024 * 1024;

constexpr char TextFilter[] = "Textdateien (*.txt);;Alle Dateien (*)";

// The length of the UTF-8 sequence that starts at text[i], or 0 when none starts there.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned int value = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only start overlong two-byte forms, which is why
    // the check below needs no case for length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes would be read.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are no UTF-8.
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    return length;
}

void Report(MainWindow& mainWindow, const std::string& text) {
    mainWindow.MessageBox(text, "Datei öffnen", platform::MbIconExclamation);
}

} // namespace

std::string EditorFileText(std::string_view editorText) {
    std::string text;
    text.reserve(editorText.size());
    for (std::size_t i = 0; i < editorText.size(); ++i) {
        // Only a CR directly followed by LF is a line end here; a lone CR or LF is copied as it
        // is. "a\r\nb" becomes "a\nb".
        if (editorText[i] == '\r' && i + 1 < editorText.size() && editorText[i + 1] == '\n') {
            text += PlatformLineEnd;
            ++i;
            continue;
        }
        text += editorText[i];
    }
    return text;
}

EditorTextOrProblem EditorTextOfFile(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    EditorTextOrProblem result;
    std::string& text = result.text;
    int characters = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            text += "\r\n";
            characters += 2;
            // CR LF is consumed as one line end, so it does not turn into two; a lone CR or LF
            // takes one byte.
            i += c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
        } else {
            const std::size_t length = SequenceLength(bytes, i);
            const auto byte = static_cast<unsigned char>(c);
            // The control character tests see only the first byte, which is enough: the lead of a
            // longer sequence is at least C2 and matches neither. A zero byte falls under the
            // first test.
            if (length == 0 || (byte < 0x20 && c != '\t' && c != '\f') || byte == 0x7F) {
                // The part converted so far is dropped, so a result with a problem never carries
                // half a text.
                result.text.clear();
                result.problem = TextFileProblem::NotText;
                return result;
            }
            text.append(bytes.substr(i, length));
            ++characters;
            i += length;
        }
        // Counted in characters, not bytes, and checked inside the loop so that a large file is
        // given up early. 16383 line breaks make 32766 and fit; one more makes 32768 and is too
        // large.
        if (characters > MostEditorCharacters) {
            result.text.clear();
            result.problem = TextFileProblem::TooLarge;
            return result;
        }
    }
    return result;
}

void SaveEditorCommand(MainWindow& mainWindow) {
    const platform::FileDialogRequest request{platform::FileDialogKind::Save, "Speichern unter",
                                              "Editor.txt", TextFilter};
    // The text is taken and converted before the dialog opens.
    SaveThroughDialog(mainWindow, request, EditorFileText(mainWindow.EditorControl().Text()));
}

void OpenEditorCommand(MainWindow& mainWindow) {
    const platform::FileDialogRequest request{platform::FileDialogKind::Open, "Öffnen", "",
                                              TextFilter};
    const std::optional<std::string> path =
        mainWindow.GetBackend().AskFileName(&mainWindow, request);
    if (!path)
        return;
    // A text that fits needs at most 32767 × 4 = 131068 bytes and perhaps a byte order mark, so
    // the byte limit refuses no file that the editor could hold.
    const std::optional<std::string> bytes = platform::ReadSmallFile(*path, MostFileBytes);
    if (!bytes) {
        Report(mainWindow, "Die Datei \n" + *path +
                               "\nkann nicht gelesen werden \n"
                               "oder ist zu groß für den Editor. ");
        return;
    }
    // An empty file is no problem: it yields an empty text, which then replaces the editor's
    // content.
    const EditorTextOrProblem file = EditorTextOfFile(*bytes);
    if (file.problem == TextFileProblem::NotText) {
        Report(mainWindow, "Die Datei \n" + *path + "\nist keine Textdatei. ");
        return;
    }
    if (file.problem == TextFileProblem::TooLarge) {
        Report(mainWindow, "Die Datei \n" + *path + "\nist zu groß für den Editor. ");
        return;
    }
    platform::EditControl& editor = mainWindow.EditorControl();
    // One replacement of the whole text, so one undo brings the old text back.
    editor.SetSelection(0, platform::EditControl::EndOfText);
    editor.Insert(file.text);
    editor.SetSelection(0, 0);
}

} // namespace finvista
