/*
 * Prints the editor's lines page by page, keeping its place between pages in nextLine and
 * nextByte. HasPage looks at that place and not at the page number, so pages must be printed in
 * order, and Rewind is needed before a second pass.
 */
#include "print/editor_printout.h"

#include "core/texts.h"
#include "platform/edit_control.h"

#include <utility>

namespace finvista {

namespace {

// Byte length of the first `characters` characters of text from `start`, so a
// piece never ends inside a UTF-8 sequence.
std::size_t PieceLength(const std::string& text, std::size_t start, int characters) {
    std::size_t end = start;
    for (int n = 0; n < characters && end < text.size(); ++n) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return end - start;
}

} // namespace

EditorPrintout::EditorPrintout(const platform::EditControl& editor, Letterhead letterhead,
                               Presentation presentation)
    : ResultPrintout("Editor ausdrucken", std::move(letterhead), std::move(presentation)),
      editor(editor), lineCount(editor.LineCount()) {
}

void EditorPrintout::Rewind() {
    nextLine = 0;
    nextByte = 0;
    currentLine.clear();
    stalled = false;
}

bool EditorPrintout::HasPage(int /*pageNumber*/) {
    return !stalled && nextLine < lineCount;
}

void EditorPrintout::PrintPage(int pageNumber) {
    PrintLetterhead(pageNumber);
    if (pageNumber > 1) {
        Advance(1);
        DrawAtLeft("Seite: " + FormatInteger(pageNumber, 2));
        Advance(1);
    }
    bool printedLine = false;
    while (Fits(1) && nextLine < lineCount) {
        // A long line is fetched once for all of its pieces.
        if (nextByte == 0)
            currentLine = editor.Line(nextLine);
        const std::size_t length = PieceLength(currentLine, nextByte, MaxLineCharacters);
        Advance(1);
        DrawAtLeft(currentLine.substr(nextByte, length));
        printedLine = true;
        nextByte += length;
        // A line of 200 characters prints as 89, 89 and 22. An empty line has length 0 and ends
        // here at once, leaving a blank printed line.
        if (nextByte >= currentLine.size()) {
            ++nextLine;
            nextByte = 0;
            currentLine.clear();
        }
    }
    // Without this mark HasPage would stay true and blank pages would follow without end.
    if (!printedLine && nextLine < lineCount)
        stalled = true;
}

} // namespace finvista
